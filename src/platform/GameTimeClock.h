#pragma once

#include <cmath>
#include <functional>

#include "platform/Clock.h"

namespace engine {

// A clock that starts at a given time and then moves with the game's own time, so that a
// seeded run waits the same on a fast machine and a slow one.
class GameTimeClock : public Clock {
 public:
  explicit GameTimeClock(int64_t startTicks) : start_(startTicks) {}

  // The game's seconds since it began; until set, the clock stands at its start.
  void Follow(std::function<double()> gameSeconds) { gameSeconds_ = std::move(gameSeconds); }
  int64_t NowTicks() const override {
    const double seconds = gameSeconds_ ? gameSeconds_() : 0;
    return start_ + std::llround(seconds * kTicksPerSecond);
  }

 private:
  int64_t start_;
  std::function<double()> gameSeconds_;
};

}  // namespace engine

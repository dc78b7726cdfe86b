#pragma once

#include <cmath>

#include "platform/Clock.h"

namespace engine {

// A clock that stands still until told to move: tests set the date and advance it by hand.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t ticks = TicksFrom(2025, 1, 1, 12)) : ticks_(ticks) {}

  int64_t NowTicks() const override { return ticks_; }
  void Set(int64_t ticks) { ticks_ = ticks; }
  void Advance(double seconds) { ticks_ += std::llround(seconds * kTicksPerSecond); }

 private:
  int64_t ticks_;
};

}  // namespace engine

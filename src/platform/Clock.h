#pragma once

#include <cstdint>

namespace engine {

// The device's local clock, in ticks of 100 nanoseconds since midnight of 1 January of year 1.
class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  virtual ~Clock() = default;
  virtual int64_t NowTicks() const = 0;

  // The tick count of a local date and time (proleptic Gregorian calendar).
  static int64_t TicksFrom(int year, int month, int day, int hour = 0, int minute = 0,
                           int second = 0);
};

}  // namespace engine

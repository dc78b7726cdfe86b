/*
 * Turns the system time into local calendar fields for TicksFrom, then adds the part below a
 * second, which those fields cannot carry.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::NowTicks() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - system_clock::from_time_t(seconds);
  // One tick is 100 nanoseconds, so a quarter of a second adds 2,500,000.
  const int64_t subTicks = duration_cast<nanoseconds>(sinceSecond).count() / 100;
  return TicksFrom(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec) +
         subTicks;
}

}  // namespace engine

#include "platform/Clock.h"

namespace engine {
namespace {

// Days from 0001-01-01 to the given date (civil-from-days, shifted to start in March).
int64_t DaysFromYearOne(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  constexpr int64_t kDaysToYearOne = 306;  // 0000-03-01 .. 0001-01-01
  return era * 146097 + doe - kDaysToYearOne;
}

}  // namespace

int64_t Clock::TicksFrom(int year, int month, int day, int hour, int minute, int second) {
  const int64_t seconds =
      DaysFromYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  return seconds * kTicksPerSecond;
}

}  // namespace engine

/*
 * Pins how engine::PersianNumber writes an integer with a minimum width, and how
 * engine::PersianDigits changes digits inside a text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/PersianDigits.h"

namespace {

struct NumberCase {
  int64_t value;
  int width;
  const char* shown;
};

TEST(PersianNumber, DigitsSignAndPadding) {
  // Width counts digits, not the sign, and never cuts: -7 at width 3 shows three digits. The
  // smallest int64_t has no positive counterpart, so plain negation would overflow.
  const NumberCase cases[] = {
      {0, 0, "۰"},
      {1000, 0, "۱۰۰۰"},
      {9876543210, 0, "۹۸۷۶۵۴۳۲۱۰"},
      {-25, 0, "-۲۵"},
      {155, 6, "۰۰۰۱۵۵"},
      {1234567, 6, "۱۲۳۴۵۶۷"},
      {-7, 3, "-۰۰۷"},
      {std::numeric_limits<int64_t>::min(), 0, "-۹۲۲۳۳۷۲۰۳۶۸۵۴۷۷۵۸۰۸"},
  };
  for (const NumberCase& c : cases)
    EXPECT_EQ(engine::PersianNumber(c.value, c.width), c.shown) << c.value << " width " << c.width;
}

TEST(PersianDigits, ReplacesOnlyAsciiDigits) {
  EXPECT_EQ(engine::PersianDigits("*1402#"), "*۱۴۰۲#");
  EXPECT_EQ(engine::PersianDigits("۲ از 12"), "۲ از ۱۲");
  EXPECT_EQ(engine::PersianDigits(""), "");
}

}  // namespace

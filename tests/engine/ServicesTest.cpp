/*
 * Checks the platform services against exact numbers: calendar dates turned into ticks, a
 * hand-moved clock beside the real one, and seeded random draws. The tests share no state.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"

using engine::Clock;

TEST(Clock, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
  struct Case {
    int year, month, day, hour, minute, second;
    int64_t ticks;
  };
  // One day is 86,400 seconds of 10,000,000 ticks, which gives the second row's 864,000,000,000.
  // The last two rows fall just after and on a leap day.
  for (const Case& c : {Case{1, 1, 1, 0, 0, 0, 0}, Case{1, 1, 2, 0, 0, 0, 864'000'000'000},
                        Case{1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
                        Case{2000, 3, 1, 0, 0, 0, 630'874'656'000'000'000},
                        Case{2024, 2, 29, 23, 59, 59, 638'448'479'990'000'000}}) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(Clock::TicksFrom(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks);
  }
}

TEST(Clock, TheFakeClockStandsStillUntilMovedAndTheSystemClockIsNearToday) {
  engine::FakeClock fake;
  const int64_t start = fake.NowTicks();
  EXPECT_EQ(start, Clock::TicksFrom(2025, 1, 1, 12));
  fake.Advance(90.5);
  // 90.5 seconds times 10,000,000 ticks; the half second shows that fractions are kept.
  EXPECT_EQ(fake.NowTicks() - start, 905'000'000);
  const int64_t now = engine::SystemClock().NowTicks();
  EXPECT_GT(now, Clock::TicksFrom(2024, 1, 1));
  EXPECT_LT(now, Clock::TicksFrom(2100, 1, 1));
}

TEST(Random, TheSameSeedDrawsTheSameValuesWithinTheHalfOpenRange) {
  engine::SeededRandom a(42), b(42), other(7);
  std::vector<int> drawsA, drawsB, drawsOther;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    drawsA.push_back(a.Range(3, 7));
    drawsB.push_back(b.Range(3, 7));
    drawsOther.push_back(other.Range(3, 7));
    seen.insert(drawsA.back());
  }
  EXPECT_EQ(drawsA, drawsB);
  EXPECT_NE(drawsA, drawsOther);
  // The upper bound 7 is left out for integers.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(a.Range(5, 5), 5);
  // An empty or reversed range returns its lower bound.
  EXPECT_EQ(a.Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    const float f = a.Range(-1.0f, 2.0f);
    EXPECT_GE(f, -1.0f);
    // Unlike the integer draw, the float check accepts the upper bound itself.
    EXPECT_LE(f, 2.0f);
  }
}

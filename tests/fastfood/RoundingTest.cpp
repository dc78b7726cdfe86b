/*
 * Pins down two small rules of the shop, how the day's clock is rounded for display and how a
 * customer's next voice clip is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fastfood/AudioPart.h"
#include "fastfood/Core.h"
#include "fastfood/Market.h"
#include "fastfood/RoundToEven.h"
#include "platform/PersianDigits.h"
#include "platform/SeededRandom.h"

namespace {

TEST(MarketTimer, ShowsTheTimeLeftRoundedHalvesToEven) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.Step();
  struct Case {
    float left;
    const char* shown;
  };
  // Ties go to the even neighbour, so 0.5 shows 0 and both 1.5 and 2.5 show 2, while 2.49 and 2.51
  // go to the nearest number.
  for (const Case& c :
       {Case{0, "۰"}, Case{0.5f, "۰"}, Case{1.5f, "۲"}, Case{2.5f, "۲"}, Case{3.5f, "۴"},
        Case{2.49f, "۲"}, Case{2.51f, "۳"}, Case{89.5f, "۹۰"}, Case{90, "۹۰"}}) {
    // Set and refreshed with no step between, so no running time is taken off the value.
    m.core().timer = c.left;
    m.core().RefrehsTimer();
    EXPECT_EQ(m.Shown("m_timerText"), c.shown) << c.left;
  }
  EXPECT_EQ(FastFood::RoundToEven(-0.5), 0);
  EXPECT_EQ(FastFood::RoundToEven(-1.5), -2);
  // An authored day far longer than 32 bits of seconds shows the largest number, not garbage.
  m.core().timer = 1e10f;
  m.core().RefrehsTimer();
  EXPECT_EQ(m.Shown("m_timerText"), engine::PersianNumber(INT32_MAX));
  EXPECT_EQ(FastFood::RoundToEven(-1e10), INT32_MIN);
  EXPECT_EQ(FastFood::RoundToEven(std::nan("")), 0);
}

TEST(CustomerVoice, AClipIsNeverTheOnePlayedLastWhileAnotherCanBeDrawn) {
  engine::SeededRandom random(7);
  FastFood::AudioPart part;
  EXPECT_EQ(part.GetClip(random), nullptr);
  part.Clips = {engine::MakeClip("a", 1), engine::MakeClip("b", 1), engine::MakeClip("c", 1)};
  std::set<std::string> heard;
  engine::AudioClipPtr previous;
  // The first round compares with null, so it also proves that a clip was drawn.
  for (int i = 0; i < 60; ++i) {
    engine::AudioClipPtr clip = part.GetClip(random);
    EXPECT_NE(clip, previous);
    heard.insert(clip->name);
    previous = clip;
  }
  EXPECT_EQ(heard.size(), 3u);
  part.Clips.resize(1);
  // The one clip left is also the one marked as played last; it is repeated rather than nothing
  // being returned.
  part.Last = 0;
  EXPECT_EQ(part.GetClip(random)->name, "a");
}

}  // namespace

/*
 * Samples a minute of portrait motion in steps of 0.01 seconds, counting blinks and timing the
 * longest.
 */
#include "platform/sdl/PortraitMotion.h"

#include <gtest/gtest.h>

using engine::sdl::PortraitMotion;

TEST(PortraitMotion, BlinksNowAndThenBrieflyAndBreathesShallowly) {
  constexpr double kStep = 0.01;
  int blinks = 0, shutFrames = 0, longestShut = 0;
  bool wasShut = false;
  for (int i = 0; i < 60 / kStep; ++i) {
    const PortraitMotion m = PortraitMotion::At(i * kStep);
    EXPECT_NEAR(m.breath, 1, 0.01);
    if (m.eyesShut) {
      // A blink is counted when the eyes first shut, and its length starts from zero.
      if (!wasShut) ++blinks, shutFrames = 0;
      longestShut = std::max(longestShut, ++shutFrames);
    }
    wasShut = m.eyesShut;
  }
  EXPECT_GE(blinks, 10);
  EXPECT_LE(blinks, 20);
  EXPECT_LE(longestShut * kStep, 0.2);
  EXPECT_FALSE(PortraitMotion::At(1e6).eyesShut && PortraitMotion::At(1e6 + 0.3).eyesShut);
}

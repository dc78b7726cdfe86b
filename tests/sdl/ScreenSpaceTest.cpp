#include "platform/sdl/ScreenSpace.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct Case {
  int width, height;
  int frameWidth;
  SDL_Rect viewport;
};

class Frames : public testing::TestWithParam<Case> {};

// A window as wide as 16:9 or wider gets a picture of its own shape, the reference screen in
// its middle; a taller one keeps the reference picture, with bars above and below.
TEST_P(Frames, FillTheWindowWideAndBarTallOnes) {
  const Frame frame = FrameFor(GetParam().width, GetParam().height);
  EXPECT_EQ(frame.width, GetParam().frameWidth);
  EXPECT_FLOAT_EQ(frame.originX, (GetParam().frameWidth - kReferenceWidth) / 2.f);
  const SDL_Rect v = FrameViewport(frame, GetParam().width, GetParam().height);
  const SDL_Rect e = GetParam().viewport;
  EXPECT_EQ(std::tie(v.x, v.y, v.w, v.h), std::tie(e.x, e.y, e.w, e.h));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Frames,
    testing::Values(Case{1920, 1080, 1920, {0, 0, 1920, 1080}},
                    Case{1280, 720, 1920, {0, 0, 1280, 720}},
                    Case{1920, 1200, 1920, {0, 60, 1920, 1080}},  // bars above and below
                    Case{2340, 1080, 2340, {0, 0, 2340, 1080}},   // a phone: the world widens
                    Case{1170, 540, 2340, {0, 0, 1170, 540}}, Case{0, 0, 1920, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<Case>& info) {
      return "Window" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(ScreenSpace, WindowPointsMapToReferenceWithYUp) {
  const Frame phone = FrameFor(2340, 1080);
  const SDL_Rect v = FrameViewport(phone, 2340, 1080);
  const Vector2 bottomLeft = WindowToReference(phone, v, 210, 1080);
  EXPECT_FLOAT_EQ(bottomLeft.x, 0);
  EXPECT_FLOAT_EQ(bottomLeft.y, 0);
  EXPECT_LT(WindowToReference(phone, v, 100, 500).x, 0);  // beside the reference screen
  EXPECT_FLOAT_EQ(phone.ToTarget({0, 1080}).x, 210);
  const Frame small = FrameFor(1280, 720);
  const Vector2 middle = WindowToReference(small, FrameViewport(small, 1280, 720), 640, 360);
  EXPECT_FLOAT_EQ(middle.x, 960);
  EXPECT_FLOAT_EQ(middle.y, 540);
}

}  // namespace
}  // namespace engine::sdl

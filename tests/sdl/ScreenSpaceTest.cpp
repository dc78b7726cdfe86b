#include "platform/sdl/ScreenSpace.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

struct Case {
  int width, height;
  SDL_Rect viewport;
};

class Letterbox : public testing::TestWithParam<Case> {};

TEST_P(Letterbox, FitsTheReferenceScreenCentredWithBars) {
  const SDL_Rect v = LetterboxViewport(GetParam().width, GetParam().height);
  const SDL_Rect e = GetParam().viewport;
  EXPECT_EQ(std::tie(v.x, v.y, v.w, v.h), std::tie(e.x, e.y, e.w, e.h));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    testing::Values(Case{1920, 1080, {0, 0, 1920, 1080}}, Case{1280, 720, {0, 0, 1280, 720}},
                    Case{1920, 1200, {0, 60, 1920, 1080}},   // bars above and below
                    Case{2560, 1080, {320, 0, 1920, 1080}},  // bars at the sides
                    Case{0, 0, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<Case>& info) {
      return "Window" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(ScreenSpace, WindowPointsMapToReferenceWithYUp) {
  const SDL_Rect v = LetterboxViewport(2560, 1080);
  const Vector2 bottomLeft = WindowToReference(v, 320, 1080);
  EXPECT_FLOAT_EQ(bottomLeft.x, 0);
  EXPECT_FLOAT_EQ(bottomLeft.y, 0);
  const Vector2 middle = WindowToReference(LetterboxViewport(1280, 720), 640, 360);
  EXPECT_FLOAT_EQ(middle.x, 960);
  EXPECT_FLOAT_EQ(middle.y, 540);
  EXPECT_LT(WindowToReference(v, 100, 500).x, 0);  // on the bar: off the screen
}

}  // namespace
}  // namespace engine::sdl

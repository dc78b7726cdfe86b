#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextPainter.h"
#include "sdl/Golden.h"

namespace engine::sdl {
namespace {

SurfacePtr AsArgb(SDL_Surface* s) {
  SurfacePtr owned(s);
  if (!owned) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Pixels whose alpha differs by more than a little (antialiasing may vary by a shade), over
// the part both pictures cover.
int DifferingPixels(const SDL_Surface& a, const SDL_Surface& b) {
  int differing = 0;
  const int w = std::min(a.w, b.w), h = std::min(a.h, b.h);
  for (int y = 0; y < h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < w; ++x)
      if (std::abs(static_cast<int>(ra[x] >> 24) - static_cast<int>(rb[x] >> 24)) > 8) ++differing;
  }
  return differing;
}

struct Case {
  const char* name;
  const char* text;
  int width;
};

class RtlGolden : public testing::TestWithParam<Case> {
 protected:
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  TextPainter painter{nullptr, fonts};
};

TEST_P(RtlGolden, MatchesTheAcceptedPicture) {
  const Case& c = GetParam();
  SurfacePtr actual = painter.Render(c.text, {40, c.width, TextAlignment::Right, true});
  ASSERT_TRUE(actual) << SDL_GetError();
  const std::filesystem::path golden = kGoldenDir / (std::string(c.name) + ".png");
  if (AcceptingGolden()) {
    std::filesystem::create_directories(kGoldenDir);
    ASSERT_EQ(IMG_SavePNG(actual.get(), golden.c_str()), 0) << IMG_GetError();
    GTEST_SKIP() << "accepted " << golden;
  }
  SurfacePtr expected = AsArgb(IMG_Load(golden.c_str()));
  ASSERT_TRUE(expected) << golden << " is missing: run with TOWN_ACCEPT_GOLDEN=1 to make it";
  const std::filesystem::path seen =
      std::filesystem::temp_directory_path() / ("town_" + std::string(c.name) + ".png");
  ASSERT_EQ(std::make_pair(actual->w, actual->h), std::make_pair(expected->w, expected->h))
      << "this run's picture: " << (IMG_SavePNG(actual.get(), seen.c_str()), seen);
  EXPECT_LE(DifferingPixels(*actual, *expected), actual->w * actual->h / 500)
      << "this run's picture: " << (IMG_SavePNG(actual.get(), seen.c_str()), seen);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtlGolden,
    testing::Values(Case{"persian_digits", "۱۲۳ 456", 400},
                    Case{"digits_in_sentence", "قیمت این کار ۲۵۰ سکه است", 700},
                    Case{"zwnj", "می\u200Cخواهم به خانه\u200Cام بروم", 700},
                    Case{"latin_inside", "بازی Town را با Shift بدوید", 700},
                    Case{"wrapped_paragraph",
                         "رحیم از خانه بیرون آمد و به سمت بازار رفت تا برای مادرش نان و سبزی "
                         "بخرد، اما در راه دوستش سعید را دید که منتظرش بود.",
                         600}),
    [](const auto& info) { return std::string(info.param.name); });

// A font shaping the whole line right to left turns the digits around; the runs keep them.
TEST(RtlText, NumbersAreNotReversedLikeOneRightToLeftRun) {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  TextPainter painter{nullptr, fonts};
  SurfacePtr ours = painter.Render("۱۲۳ 456", {40, 0, TextAlignment::Right, true});
  SurfacePtr parts = painter.Render("456 ۱۲۳", {40, 0, TextAlignment::Right, false});
  TTF_Font* font = fonts.Get(false, 40);
  ASSERT_TRUE(ours && parts && font);
  TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
  SurfacePtr naive = AsArgb(TTF_RenderUTF8_Blended(font, "۱۲۳ 456", {255, 255, 255, 255}));
  ASSERT_TRUE(naive);
  // The same as the numbers set by hand in display order, and unlike the font's own reversal.
  EXPECT_NEAR(ours->w, parts->w, 2);
  EXPECT_LE(DifferingPixels(*ours, *parts), ours->w * ours->h / 500);
  EXPECT_GT(DifferingPixels(*ours, *naive), ours->w * ours->h / 50);
}

// The rows of a picture with any letter in them, top to bottom; and whether every inked
// pixel is white (but for the blender's rounding), so that a tint colours the letters evenly
// to their edges.
struct Ink {
  int top = -1, bottom = -1;
  bool white = true;
};

Ink InkOf(const SDL_Surface& s) {
  Ink ink;
  for (int y = 0; y < s.h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      for (int shift : {0, 8, 16}) ink.white = ink.white && ((row[x] >> shift) & 0xff) >= 240;
    }
  }
  return ink;
}

TEST(RtlText, WrappedLinesAreWhiteToTheirEdgesAndFitATwoLineBox) {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  TextPainter painter{nullptr, fonts};
  // A tutorial's label at the interface's size, in its 500 by 120 box less the margins.
  SurfacePtr label =
      painter.Render("قطب‌نما راه کار بعدی را نشان می‌دهد.",
                     {36, 468, TextAlignment::Right, true});
  ASSERT_TRUE(label);
  const Ink ink = InkOf(*label);
  ASSERT_GE(ink.top, 0);
  EXPECT_TRUE(ink.white);
  EXPECT_GT(ink.bottom - ink.top, 36) << "the label should take two lines";
  EXPECT_LE(ink.bottom - ink.top + 1, 120) << "its two lines overflow the box";
}

}  // namespace
}  // namespace engine::sdl

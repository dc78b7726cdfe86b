/*
 * Guards the look of the game's scenes: each is run for a set time, captured offscreen and
 * compared, within a tolerance, with a PNG kept under kGoldenDir. A separate test pins that
 * tolerance on small painted surfaces. One Shot drives one run, from the stored quest through
 * settling and walking to the capture. When AcceptingGolden() holds, the capture replaces the PNG
 * and the test is skipped instead of compared.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flow/SceneNames.h"
#include "platform/Input.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "sdl/FrameTolerance.h"
#include "sdl/Golden.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

// The tolerance itself: rounding passes, anything a person could see does not.
TEST(FrameTolerance, PassesRoundingAndCatchesVisibleChanges) {
  SurfacePtr a(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr b(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(a && b);
  const auto paint = [&](Uint32 colour, int pixels) {
    SDL_FillRect(b.get(), nullptr, 0xff808080);
    auto* p = static_cast<Uint32*>(b->pixels);
    // 37 shares no factor with 10000, so no index repeats: 10 pixels are exactly a thousandth of
    // the picture, and 10000 repaint it all. The flat index needs rows without padding, here 100
    // pixels of 4 bytes.
    for (int i = 0; i < pixels; ++i) p[i * 37 % 10000] = colour;
    return LooksTheSame(CompareFrames(*a, *b));
  };
  SDL_FillRect(a.get(), nullptr, 0xff808080);
  EXPECT_TRUE(paint(0xff828282, 10000)) << "two levels everywhere";
  EXPECT_TRUE(paint(0xff838383, 10)) << "three levels on a thousandth";
  EXPECT_FALSE(paint(0xff838383, 11)) << "three levels on more than a thousandth";
  EXPECT_TRUE(paint(0xff809080, 1)) << "one pixel 16 levels off";
  EXPECT_FALSE(paint(0xff809180, 1)) << "one pixel 17 levels off";
  // From 0xff to 0xe0 is 31 levels, in alpha alone.
  EXPECT_FALSE(paint(0xe0808080, 1)) << "alpha counts too";
  SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, 99, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(LooksTheSame(CompareFrames(*a, *small)));
}

// Every scene as a player sees it after a few seconds, and the town while walking (the ground
// redrawn under a moving camera), against the accepted pictures.
struct Shot {
  const char* name;
  std::string_view scene;
  double seconds;
  int questIndex = -1;     // the saved quest before the scene opens; -1: a new game
  double walkSeconds = 0;  // then held to the left this long, captured mid-stride
};

class Scenes : public testing::TestWithParam<Shot> {};

TEST_P(Scenes, LookAsAccepted) {
  const Shot& shot = GetParam();
  // Declared first so that it is destroyed last, after the view and the surfaces.
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  Town town;
  if (shot.questIndex >= 0) town.store.SetInt("currentQuestIndex", shot.questIndex);
  town.Open(shot.scene);
  town.RunFor(shot.seconds);
  // The key is still down at the capture; a shot with walkSeconds 0 leaves it up.
  town.world.input().SetKey(Key::Left, shot.walkSeconds > 0);
  town.RunFor(shot.walkSeconds);
  OffscreenView view(town.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  const SDL_Surface& actual = view.Capture();

  const std::filesystem::path golden = kGoldenDir / "scenes" / (std::string(shot.name) + ".png");
  if (AcceptingGolden()) {
    std::filesystem::create_directories(golden.parent_path());
    ASSERT_EQ(IMG_SavePNG(const_cast<SDL_Surface*>(&actual), golden.c_str()), 0) << IMG_GetError();
    GTEST_SKIP() << "accepted " << golden;
  }
  SurfacePtr loaded(IMG_Load(golden.c_str()));
  ASSERT_TRUE(loaded) << golden << " is missing: run with TOWN_ACCEPT_GOLDEN=1 to make it";
  // A PNG may load in another pixel layout, so it is brought to ARGB8888 before the comparison.
  SurfacePtr expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_TRUE(expected);
  const FrameDifference d = CompareFrames(actual, *expected);
  const std::filesystem::path seen =
      std::filesystem::temp_directory_path() / ("town_scene_" + std::string(shot.name) + ".png");
  // The streamed message is evaluated only when the check fails, so a passing run saves no
  // picture.
  EXPECT_TRUE(LooksTheSame(d)) << Describe(d) << "; this run's picture: "
                               << (IMG_SavePNG(const_cast<SDL_Surface*>(&actual), seen.c_str()),
                                   seen);
}

// A shot's name is also its PNG's file name, so renaming one means accepting its picture again.
// "town_walking" settles for 2 seconds at quest 5, then walks left for 1.5.
INSTANTIATE_TEST_SUITE_P(
    Game, Scenes,
    testing::Values(Shot{"startup", scenes::kStartup, 0.5}, Shot{"menu", scenes::kMenu, 3},
                    Shot{"town_opening", scenes::kGameplay, 3},
                    Shot{"town", scenes::kGameplay, 3, 5},
                    Shot{"town_walking", scenes::kGameplay, 2, 5, 1.5},
                    Shot{"town_night", scenes::kGameplay, 3, 41},
                    Shot{"market", scenes::kMarket, 3}, Shot{"home_yard", scenes::kHomeYard, 3},
                    Shot{"home_inner", scenes::kHomeInner, 3},
                    Shot{"yard_aal", scenes::kYardAal, 3}, Shot{"home_aal", scenes::kHomeAal, 3},
                    Shot{"store", scenes::kStore, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::sdl

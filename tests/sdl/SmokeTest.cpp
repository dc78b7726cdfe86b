#include <gtest/gtest.h>

#include <map>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "flow/SceneNames.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// The share of the picture not in its most common colour.
double Variety(const SDL_Surface& s) {
  std::map<Uint32, int> counts;
  for (int y = 0; y < s.h; y += 4) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; x += 4) ++counts[row[x]];
  }
  int total = 0, most = 0;
  for (const auto& [colour, n] : counts) {
    total += n;
    most = std::max(most, n);
  }
  return total ? 1.0 - static_cast<double>(most) / total : 0;
}

struct Shown {
  std::string_view scene;
  double seconds;
};

class Screens : public testing::TestWithParam<Shown> {};

TEST_P(Screens, TheSceneDrawsSomethingOffscreen) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  RegisterTownScenes(t.world, *loaded.content);
  t.world.LoadScene(GetParam().scene);
  t.RunFor(GetParam().seconds);
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  EXPECT_GT(Variety(view.Capture()), 0.02) << "a blank picture of " << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(Game, Screens,
                         testing::Values(Shown{scenes::kStartup, 0.5}, Shown{scenes::kMenu, 0.5},
                                         Shown{scenes::kGameplay, 1.0}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace engine::sdl

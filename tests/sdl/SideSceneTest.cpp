/*
 * Loads the town, opens a side scene over it and compares two pictures of the same moment, one
 * with the town's renderers on and one with them off. The world is not stepped between the two
 * captures, so a differing pixel can come only from the town. The test runs once for each side
 * scene named at the end.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "scene/InitialCameraSetup.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// Both surfaces must have 32-bit pixels, and b must be at least as large as a, whose size sets the
// bounds. Rows are found by pitch, which counts bytes and may exceed the width.
int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) n += ra[x] != rb[x];
  }
  return n;
}

class SideScenes : public testing::TestWithParam<std::string_view> {};

// A side scene opens on top of the town, in the same world: its camera must see nothing of
// the town, so drawing it with the town's pictures switched off changes no pixel.
TEST_P(SideScenes, ShowNothingOfTheTownBeneath) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  t.store.SetInt("currentQuestIndex", 7);
  RegisterTownScenes(t.world, *loaded.content);
  t.world.LoadScene(scenes::kGameplay);
  t.RunFor(0.5);
  t.world.LoadSceneAdditive(GetParam());
  t.RunFor(0.5);
  auto* town = t.world.FindObjectOfType<GameManager>();
  ASSERT_TRUE(town && town->initialCameraSetup && town->initialCameraSetup->initialCamera);
  // With the town's own camera off, the picture is left to the side scene's camera.
  town->initialCameraSetup->initialCamera->gameObject().SetActive(false);
  Scene* townScene = t.world.FindScene(scenes::kGameplay);
  ASSERT_TRUE(townScene);

  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  // Capture() hands out a reference to the view's surface, so the first picture is copied before
  // the second capture can overwrite it.
  SDL_Surface* with = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&view.Capture()));
  ASSERT_TRUE(with);
  // The search covers the whole world, so the side scene's own renderers are told apart by their
  // scene and stay on.
  for (Renderer* r : t.world.FindObjectsOfType<Renderer>())
    if (&r->gameObject().scene() == townScene) r->SetEnabled(false);
  EXPECT_EQ(Differing(*with, view.Capture()), 0);
  SDL_FreeSurface(with);
}

INSTANTIATE_TEST_SUITE_P(Town, SideScenes,
                         testing::Values(scenes::kHomeYard, scenes::kHomeInner, scenes::kYardAal,
                                         scenes::kHomeAal),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine::sdl

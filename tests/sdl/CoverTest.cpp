/*
 * Renders the gameplay scene off screen and checks that switching on its black page turns the
 * whole picture black. It loads the real content, runs the town for a second, then captures it
 * before and after the switch and counts lit pixels.
 */
#include <gtest/gtest.h>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

int LitPixels(const SDL_Surface& s) {
  int lit = 0;
  for (int y = 0; y < s.h; ++y) {
    // Rows are `pitch` bytes apart, which can exceed the width, and pixels are read as 32 bits, so
    // the surface must use four bytes per pixel.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], s.format, &r, &g, &b);
      lit += (r | g | b) != 0;
    }
  }
  return lit;
}

// The town's black page covers a scene change: no button of the town may show through it.
TEST(BlackPage, HidesEveryButtonOfTheTown) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  t.store.SetInt("currentQuestIndex", 7);  // mid-story: no dialogue hides the buttons
  RegisterTownScenes(t.world, *loaded.content);
  t.world.LoadScene(scenes::kGameplay);
  t.RunFor(1.0);
  auto* town = t.world.FindObjectOfType<GameManager>();
  ASSERT_TRUE(town && town->blackPage);
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  // Without this the zero below would also pass on a view that draws nothing.
  ASSERT_GT(LitPixels(view.Capture()), 0);
  town->blackPage->SetActive(true);
  EXPECT_EQ(LitPixels(view.Capture()), 0);
}

}  // namespace
}  // namespace engine::sdl

/*
 * Renders the menu offscreen, once for a new game and once with saved progress, and counts
 * lamp-coloured pixels near the central column of buttons. Button rectangles taken from the world
 * give both the area to scan and the parts of it to skip. They measure y upwards while the
 * picture's rows run downwards, so each point is flipped before its pixel is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/ScreenSpace.h"
#include "support/Town.h"

namespace engine::sdl {
namespace {

bool LampLit(const SDL_Surface& s, int x, int y) {
  // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
  const auto* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
  Uint8 r, g, b;
  SDL_GetRGB(row[x], s.format, &r, &g, &b);
  return r > 220 && g > 170 && b < 140;
}

// The menu's buttons stand in a column over the skyline: no lit window of the roofs may peek
// out between them or under their edges.
TEST(MenuScreen, NoLampOfTheSkylinePeeksOutAroundTheButtons) {
  for (const bool saved : {false, true}) {
    SdlSession session{true};
    ASSERT_TRUE(session.ok()) << session.error();
    Town town;
    if (saved) town.store.SetInt("currentQuestIndex", 5);
    town.Open(scenes::kMenu);
    town.RunFor(2);
    std::vector<Rect> buttons;
    // Starting values lie at the opposite extremes, so the first button kept replaces both.
    float top = 0, bottom = kReferenceHeight;
    for (const Button* b : town.world.FindObjectsOfType<Button>()) {
      const Rect r = b->GetComponent<RectTransform>()->screenRect();
      // Skips buttons wholly left of 700 or starting right of 1220, which would stretch the
      // scanned area.
      if (r.x + r.width < 700 || r.x > 1220) continue;
      buttons.push_back(r);
      top = std::max(top, r.y + r.height);
      bottom = std::min(bottom, r.y);
    }
    ASSERT_GE(buttons.size(), 3u);
    OffscreenView view(town.world);
    ASSERT_TRUE(view.ok()) << SDL_GetError();
    const SDL_Surface& frame = view.Capture();
    int lit = 0;
    // Reaches 40 units beyond the column to catch lamps under its outer edges.
    for (float y = bottom - 40; y < top + 40; ++y)
      for (float x = 680; x < 1240; ++x) {
        const bool onButton = std::any_of(buttons.begin(), buttons.end(), [&](const Rect& r) {
          return r.Contains({x, y});
        });
        if (!onButton &&
            LampLit(frame, static_cast<int>(x), static_cast<int>(kReferenceHeight - 1 - y)))
          ++lit;
      }
    EXPECT_EQ(lit, 0) << (saved ? "with a saved story" : "a new game");
  }
}

}  // namespace
}  // namespace engine::sdl

#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

SDL_Color PixelAt(const SDL_Surface& s, int x, int y) {
  const Uint32 p = static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
  SDL_Color c;
  SDL_GetRGBA(p, s.format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// A patch of grass reaching from behind the camera to far ahead, its size no whole number of
// tiles: it must cover the bottom of the view right down to the edge, under a sky.
TEST(GroundPainter, APatchFromBehindTheCameraCoversTheGroundToTheScreenEdge) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  TestWorld t;
  GameObject& eye = t.world.CreateObject("camera");
  eye.transform().SetPositionAndRotation({4, 6, -10}, Quaternion::Euler({20, 0, 0}));
  eye.AddComponent<Camera>();
  GameObject& grass = t.world.CreateObject("grass");
  grass.transform().SetPosition({4, 0, 8});
  grass.transform().SetLocalScale({40.5f, 1, 37.3f});
  auto& patch = grass.AddComponent<Renderer>();
  patch.art = "ground/grass";
  patch.groundTile = 3;
  t.world.CreateObject("figure").AddComponent<Renderer>().art = "characters/rahim";
  t.Step();
  OffscreenView view(t.world);
  ASSERT_TRUE(view.ok()) << SDL_GetError();
  const SDL_Surface& frame = view.Capture();
  for (int x : {10, 960, 1910}) {
    const SDL_Color c = PixelAt(frame, x, 1075);
    EXPECT_GT(c.g, c.r) << "no grass at the bottom edge, x " << x;
    EXPECT_GT(c.g, c.b) << "no grass at the bottom edge, x " << x;
  }
  const SDL_Color sky = PixelAt(frame, 960, 5);
  EXPECT_GT(sky.b, sky.r) << "no sky at the top";
}

}  // namespace
}  // namespace engine::sdl

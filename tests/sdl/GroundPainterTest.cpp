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

// Rows are painted from where the camera's rays meet the ground: points just inside a patch's
// edges must show it, points just outside the plain ground, near and far, whether the camera
// looks straight, turns or rolls (its rows then cross the ground unevenly).
TEST(GroundPainter, APatchShowsExactlyWithinItsEdgesFromAnyView) {
  SdlSession session{true};
  ASSERT_TRUE(session.ok()) << session.error();
  for (const Vector3 turn : {Vector3{25, 0, 0}, Vector3{25, 30, 0}, Vector3{30, -10, 18}}) {
    SCOPED_TRACE(std::to_string(turn.y) + " " + std::to_string(turn.z));
    TestWorld t;
    GameObject& eye = t.world.CreateObject("camera");
    eye.transform().SetPositionAndRotation({0, 5, -12}, Quaternion::Euler(turn));
    eye.AddComponent<Camera>();
    GameObject& grass = t.world.CreateObject("grass");
    grass.transform().SetLocalScale({8, 1, 10});  // x in [-4, 4], z in [-5, 5]
    auto& patch = grass.AddComponent<Renderer>();
    patch.art = "ground/grass";
    patch.groundTile = 2;
    // Something upright, tiny on the horizon: a world with nothing standing shows no ground.
    GameObject& figure = t.world.CreateObject("figure");
    figure.transform().SetPosition({0, 0, 300});
    figure.AddComponent<Renderer>().art = "characters/rahim";
    t.Step();
    OffscreenView view(t.world);
    ASSERT_TRUE(view.ok()) << SDL_GetError();
    const SDL_Surface& frame = view.Capture();
    const Camera& camera = *t.world.activeCamera();
    int checked = 0;
    for (float z : {-4.5f, 0.f, 4.5f}) {
      for (float x : {-4.f, 4.f}) {
        for (float side : {-0.25f, 0.25f}) {
          const Vector3 s = camera.WorldToScreenPoint({x + side, 0, z});
          const int px = static_cast<int>(s.x), py = static_cast<int>(kReferenceHeight - s.y);
          if (s.z <= 0 || px < 0 || px >= frame.w || py < 0 || py >= frame.h) continue;
          const SDL_Color c = PixelAt(frame, px, py);
          const bool inside = std::abs(x + side) < 4;
          EXPECT_EQ(c.g > c.r, inside)
              << "at x " << x + side << " z " << z << " (" << px << ", " << py << ")";
          ++checked;
        }
      }
    }
    EXPECT_GE(checked, 8);
  }
}

}  // namespace
}  // namespace engine::sdl

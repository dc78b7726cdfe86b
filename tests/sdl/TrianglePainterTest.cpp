/*
 * Checks that TrianglePainter gives the same pixels as SDL's own geometry drawing. For each shape,
 * Draw() fills a target with repeatable noise, draws the shape twice by one of the two ways and
 * returns a copy of the pixels. The test compares the two copies, then compares the plain one with
 * fresh noise to prove that the shape touched something.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/TrianglePainter.h"

namespace engine::sdl {
namespace {

constexpr int kWidth = 320, kHeight = 200;

// seeThroughTexture matters for textured shapes; its negation is what the painter is told about
// the texture being opaque.
struct Shape {
  std::string name;
  bool textured;
  bool seeThroughTexture;
  std::vector<SDL_Vertex> vertices;
};

// The result is a plain list of 32 triangles, 96 vertices with the centre repeated in each,
// because the drawing calls get no index array. The last rim point, i = 32, is a full turn and
// closes the fan.
std::vector<SDL_Vertex> Fan(SDL_FPoint centre, float across, float deep, SDL_Color color) {
  std::vector<SDL_Vertex> fan;
  constexpr int kSegments = 32;
  const auto rim = [&](int i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    return SDL_FPoint{centre.x + std::cos(a) * across, centre.y + std::sin(a) * deep};
  };
  for (int i = 0; i < kSegments; ++i)
    for (SDL_FPoint p : {centre, rim(i), rim(i + 1)}) fan.push_back({p, color, {0.5f, 0.5f}});
  return fan;
}

// The far colour goes to the two upper corners and the near colour to the lower two. The top edge
// drops by 3.3 and the sides lean inward, so edges cross pixel rows and columns at odd places.
// Both triangles share the diagonal a-c, where a pixel could be drawn twice or missed.
std::vector<SDL_Vertex> Quad(SDL_FRect r, SDL_Color near, SDL_Color far) {
  const SDL_Vertex a{{r.x, r.y}, far, {0, 0}}, b{{r.x + r.w, r.y + 3.3f}, far, {1, 0}},
      c{{r.x + r.w - 7.6f, r.y + r.h}, near, {1, 1}}, d{{r.x + 2.2f, r.y + r.h}, near, {0, 1}};
  return {a, b, c, a, c, d};
}

// A noisy opaque picture, so that any pixel blended twice or not at all shows.
void Noise(SDL_Surface* s, Uint32 seed) {
  // The same seed and size give the same picture, which the comparison with the untouched
  // background relies on.
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // Unsigned arithmetic wraps around, so the overflow here is well defined.
      seed = seed * 1664525u + 1013904223u;
      row[x] = 0xff000000u | (seed >> 8);
    }
  }
}

SurfacePtr Picture(bool seeThrough) {
  SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888)};
  Noise(s.get(), 7);
  if (seeThrough)
    for (int i = 0; i < s->w * s->h; i += 3) static_cast<Uint32*>(s->pixels)[i] &= 0x7fffffffu;
  return s;
}

// The painter's shortcuts must leave exactly the pixels plain blended drawing leaves.
class TrianglePainterTest : public ::testing::TestWithParam<Shape> {
 protected:
  std::vector<Uint32> Draw(bool painter) {
    SurfacePtr target{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    Noise(target.get(), 3);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    EXPECT_NE(renderer, nullptr) << SDL_GetError();
    // SDL takes the blend mode from the renderer for untextured geometry and from the texture for
    // textured geometry, so both are set.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const Shape& shape = GetParam();
    TexturePtr texture;
    if (shape.textured) {
      texture.reset(SDL_CreateTextureFromSurface(renderer, Picture(shape.seeThroughTexture).get()));
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    const auto count = static_cast<int>(shape.vertices.size());
    if (painter) {
      TrianglePainter triangles(renderer);
      triangles.Draw(texture.get(), !shape.seeThroughTexture, shape.vertices.data(), count);
      // The second pass blends over the result of the first, so an error in one pass is carried
      // into the next.
      triangles.Draw(texture.get(), !shape.seeThroughTexture, shape.vertices.data(), count);
    } else {
      SDL_RenderGeometry(renderer, texture.get(), shape.vertices.data(), count, nullptr, 0);
      SDL_RenderGeometry(renderer, texture.get(), shape.vertices.data(), count, nullptr, 0);
    }
    // SDL may queue drawing commands; presenting carries them out before the target's pixels are
    // read.
    SDL_RenderPresent(renderer);
    const auto* p = static_cast<const Uint32*>(target->pixels);
    std::vector<Uint32> pixels(p, p + kWidth * kHeight);
    // Destroying a renderer also frees its textures, so the texture has to be released first or it
    // would be destroyed twice.
    texture.reset();
    SDL_DestroyRenderer(renderer);
    return pixels;
  }

  SdlSession session_{true};
};

TEST_P(TrianglePainterTest, LeavesThePixelsOfPlainBlendedDrawing) {
  ASSERT_TRUE(session_.ok()) << session_.error();
  const std::vector<Uint32> plain = Draw(false), painted = Draw(true);
  size_t differing = 0;
  for (size_t i = 0; i < plain.size(); ++i) differing += plain[i] != painted[i];
  EXPECT_EQ(differing, 0u);
  // Two drawings that both did nothing would also be equal, so at least one pixel must differ from
  // the background.
  size_t untouched = 0;
  SurfacePtr noise{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  Noise(noise.get(), 3);
  const auto* n = static_cast<const Uint32*>(noise->pixels);
  for (size_t i = 0; i < plain.size(); ++i) untouched += plain[i] == n[i];
  EXPECT_LT(untouched, plain.size()) << "the shape draws nothing";
}

// The shapes cover blended, fading and opaque colours, and opaque, tinted, faded and see-through
// textures. Some run off the target to test clipping: the first corner fan starts at x = 10.2 -
// 40.1 = -29.9, and the gradient spans -20 to 340 on a width of 320.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TrianglePainterTest,
    ::testing::Values(
        Shape{"ShadowFan", false, false, Fan({140.4f, 90.7f}, 61.3f, 17.8f, {0, 0, 0, 70})},
        Shape{"FanOverTheTopLeftCorner", false, false,
              Fan({10.2f, 6.6f}, 40.1f, 22.5f, {255, 214, 90, 70})},
        Shape{"FanOverTheBottomRightCorner", false, false,
              Fan({310.7f, 195.1f}, 40.1f, 22.5f, {20, 40, 60, 128})},
        Shape{"FadingQuad", false, false,
              Quad({30.5f, 120.25f, 200.75f, 40.5f}, {0, 0, 0, 80}, {0, 0, 0, 0})},
        Shape{"OpaqueGradient", false, false,
              Quad({-20, -10, 360, 150}, {250, 240, 220, 255}, {30, 60, 140, 255})},
        Shape{"OpaqueTexture", true, false,
              Quad({12.5f, 8.25f, 250.5f, 170.75f}, {255, 255, 255, 255}, {255, 255, 255, 255})},
        Shape{"TintedOpaqueTexture", true, false,
              Quad({12.5f, 8.25f, 250.5f, 170.75f}, {200, 180, 255, 255}, {200, 180, 255, 255})},
        Shape{"FadedOpaqueTexture", true, false,
              Quad({12.5f, 8.25f, 250.5f, 170.75f}, {255, 255, 255, 150}, {255, 255, 255, 150})},
        Shape{"SeeThroughTexture", true, true,
              Quad({12.5f, 8.25f, 250.5f, 170.75f}, {255, 255, 255, 255}, {255, 255, 255, 255})}),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::sdl

/*
 * Turns the sky, the plain ground and the ground pictures into screen triangles. Ground shapes go
 * through AddPolygon, which cuts them in world space at the near plane, projects them, cuts them
 * again around the frame and appends the rest to vertices_. Flush draws all that has gathered with
 * one texture and empties the list, so it has to run before shapes with another texture are added.
 * Draw stores the frame first, because DrawSky and AddPolygon read it from frame_.
 */
#include "platform/sdl/GroundPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {
namespace {

// The least depth at which ground is projected. It has to stay above zero, because perspective
// divides by depth.
constexpr float kNear = 0.05f;
constexpr float kFar = 2000;  // how far the plain ground reaches, in world units
constexpr Color kPlainGround{0.77f, 0.70f, 0.55f, 1};

// Channels are clamped before the cast, so a light that takes one to 1.2 gives 255 and does not
// wrap round to a dark value.
SDL_Color ToSdl(Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Distance along the view direction, not straight-line distance; it is negative behind the camera.
// It changes linearly along an edge, which lets AddPolygon find a crossing by simple proportion.
float Depth(const Camera& camera, Vector3 p) {
  const Transform& t = camera.transform();
  return Vector3::Dot(t.forward(), p - t.position());
}

SDL_Vertex Projected(const Frame& frame, const Camera& camera, Vector3 at, SDL_FPoint uv,
                     SDL_Color color) {
  const Vector3 s = camera.WorldToScreenPoint(at);
  return {frame.ToTarget({s.x, s.y}), color, uv};
}

// One side of the screen, widened by a margin: what lies on the outer side is cut away.
struct Edge {
  bool vertical;  // x = at, else y = at
  float at;
  // True keeps coordinates up to `at`, false keeps those from `at` on.
  bool keepBelow;
};
constexpr float kMargin = 64;

std::array<Edge, 4> FrameEdges(const Frame& frame) {
  return {{{true, -kMargin, false},
           {true, static_cast<float>(frame.width) + kMargin, true},
           {false, -kMargin, false},
           {false, kReferenceHeight + kMargin, true}}};
}

// Walks the polygon's sides once, keeping the corners inside the edge and adding a point wherever
// a side crosses it. A convex polygon stays convex, as the fan in AddPolygon needs. An empty
// polygon comes back empty.
std::vector<SDL_Vertex> Cut(const std::vector<SDL_Vertex>& polygon, const Edge& edge) {
  // Signed distance from the edge, zero or more on the kept side whichever way the edge faces.
  const auto side = [&edge](const SDL_Vertex& v) {
    const float d = (edge.vertical ? v.position.x : v.position.y) - edge.at;
    return edge.keepBelow ? -d : d;
  };
  const auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
  std::vector<SDL_Vertex> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& a = polygon[i];
    const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
    const float da = side(a), db = side(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // The two distances lie on different sides of zero, so the divisor cannot be zero. With da =
      // 30 and db = -10, t is 0.75: three quarters of the way from a to b.
      const float t = da / (da - db);
      out.push_back({{mix(a.position.x, b.position.x, t), mix(a.position.y, b.position.y, t)},
                     a.color,
                     {mix(a.tex_coord.x, b.tex_coord.x, t), mix(a.tex_coord.y, b.tex_coord.y, t)}});
    }
  }
  return out;
}

}  // namespace

void GroundPainter::Draw(const std::vector<const Renderer*>& patches, const Camera& camera,
                         const Frame& frame) {
  frame_ = frame;
  DrawSky(camera);
  const Vector3 eye = camera.transform().position();
  const SDL_Color plain = ToSdl(Times(kPlainGround, camera.ambientLight));
  // The square is centred under the eye and moves with it, so its rim stays 2000 units off however
  // far the camera travels. It has no picture, hence the zero texture coordinates.
  AddPolygon(camera,
             {{{eye.x - kFar, 0, eye.z - kFar}, {0, 0}},
              {{eye.x + kFar, 0, eye.z - kFar}, {0, 0}},
              {{eye.x + kFar, 0, eye.z + kFar}, {0, 0}},
              {{eye.x - kFar, 0, eye.z + kFar}, {0, 0}}},
             plain);
  Flush(nullptr);
  // Each patch is flushed on its own, so a later one paints over an earlier one where they
  // overlap.
  for (const Renderer* r : patches) DrawPatch(camera, *r);
}

// Deeper blue overhead, paler toward the horizon, where the ground takes over.
void GroundPainter::DrawSky(const Camera& camera) {
  const Transform& t = camera.transform();
  Vector3 ahead = t.forward();
  ahead.y = 0;
  float horizon = 0;
  // A camera looking straight up or down has no level direction. The horizon then stays at 0, the
  // top of the screen, and the pale colour fills everything.
  if (ahead.Magnitude() > 1e-4f) {
    // The horizon is where a far point at the eye's own height lands on the screen. Screen points
    // count y upward and the target counts it downward, hence the subtraction.
    const Vector3 s = camera.WorldToScreenPoint(t.position() + ahead.Normalized() * kFar);
    if (s.z > kNear) horizon = kReferenceHeight - s.y;
  }
  horizon = std::clamp(horizon, 0.f, static_cast<float>(kReferenceHeight));
  const Color sky = Times(camera.backgroundColor, camera.ambientLight);
  const SDL_Color top = ToSdl(Mix(sky, {0.1f, 0.2f, 0.45f, 1}, 0.25f));
  const SDL_Color low = ToSdl(Mix(sky, {1, 0.97f, 0.9f, 1}, 0.45f));
  const float w = static_cast<float>(frame_.width), h = kReferenceHeight;
  const SDL_Vertex v[] = {{{0, 0}, top, {0, 0}},       {{w, 0}, top, {0, 0}},
                          {{w, horizon}, low, {0, 0}}, {{0, horizon}, low, {0, 0}},
                          {{0, h}, low, {0, 0}},       {{w, h}, low, {0, 0}}};
  // Two triangles shade from top to low above the horizon and two fill the rest with the flat low
  // colour. Corners 2 and 3 are shared, so no seam opens between the bands.
  const int order[] = {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4};
  triangles_.Draw(nullptr, false, v, 6, order, 12);
}

void GroundPainter::DrawPatch(const Camera& camera, const Renderer& renderer) {
  SDL_Texture* texture = art_->Get(renderer.art);
  const Transform& t = renderer.transform();
  const Vector3 centre = t.position(), scale = t.lossyScale();
  const float tile = renderer.groundTile;
  // The absolute value keeps x0 below x1 for a mirrored object: centre 10 with scale -4 covers 8
  // to 12.
  const float x0 = centre.x - std::abs(scale.x) / 2, x1 = centre.x + std::abs(scale.x) / 2;
  const float z0 = centre.z - std::abs(scale.z) / 2, z1 = centre.z + std::abs(scale.z) / 2;
  const SDL_Color tint = ToSdl(Times(renderer.color, camera.ambientLight));
  const float y = centre.y;
  // Tiles start at the low corner and the last is cut short at the far side: 8 to 12 with a tile
  // of 3 gives 8 to 11 and 11 to 12. The tile size must be above zero for the loops to advance.
  for (float z = z0; z < z1; z += tile) {
    const float zb = std::min(z + tile, z1);
    for (float x = x0; x < x1; x += tile)
      AddTile(camera, {x, y, z}, {std::min(x + tile, x1), y, zb}, tile, tint);
  }
  Flush(texture);
}

// A picture's texture is stretched straight across each triangle, so a tile close to the
// camera, where depth changes fast across it, is cut into smaller pieces to keep lines true.
void GroundPainter::AddTile(const Camera& camera, Vector3 from, Vector3 to, float tile,
                            SDL_Color tint) {
  const float nearest = std::min(Depth(camera, from), Depth(camera, {from.x, from.y, to.z}));
  // A tile of 4 at depth 20 stays whole, at depth 10 it is cut 2 by 2, and at depth 4 it reaches
  // the limit of 4 by 4. Depths up to the near plane take the limit directly, which also avoids
  // dividing by zero.
  const int pieces =
      nearest <= kNear ? 4 : std::clamp(static_cast<int>(tile * 4 / nearest) + 1, 1, 4);
  const float dx = (to.x - from.x) / pieces, dz = (to.z - from.z) / pieces;
  for (int i = 0; i < pieces; ++i) {
    for (int k = 0; k < pieces; ++k) {
      const float x = from.x + dx * static_cast<float>(i), z = from.z + dz * static_cast<float>(k);
      // Dividing by the full tile size makes a shortened tile show part of the picture instead of
      // squeezing all of it in. v falls as z grows, so the picture's top edge lies at the greater
      // z.
      const float u = (x - from.x) / tile, v = 1 - (z - from.z) / tile;
      const float du = dx / tile, dv = dz / tile;
      AddPolygon(camera,
                 {{{x, from.y, z}, {u, v}},
                  {{x + dx, from.y, z}, {u + du, v}},
                  {{x + dx, from.y, z + dz}, {u + du, v - dv}},
                  {{x, from.y, z + dz}, {u, v - dv}}},
                 tint);
    }
  }
}

void GroundPainter::AddPolygon(const Camera& camera, std::vector<Corner> polygon, SDL_Color color) {
  std::vector<SDL_Vertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    // This cut comes before projection, because a point behind the camera has no meaningful place
    // on the screen.
    const float da = Depth(camera, a.at) - kNear, db = Depth(camera, b.at) - kNear;
    if (da >= 0) kept.push_back(Projected(frame_, camera, a.at, a.uv, color));
    if ((da >= 0) != (db >= 0)) {
      const float s = da / (da - db);
      kept.push_back(Projected(frame_, camera, a.at + (b.at - a.at) * s,
                               {a.uv.x + (b.uv.x - a.uv.x) * s, a.uv.y + (b.uv.y - a.uv.y) * s},
                               color));
    }
  }
  // Points just past the near plane land far off the screen, where the rasteriser loses
  // precision: the polygon is cut to a margin around the screen first.
  for (const Edge& edge : FrameEdges(frame_)) kept = Cut(kept, edge);
  // The renderer refuses a whole batch over one texture coordinate a rounding step outside.
  for (SDL_Vertex& v : kept) v.tex_coord = {Clamp01(v.tex_coord.x), Clamp01(v.tex_coord.y)};
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none. Adding to
  // i rather than subtracting from the unsigned size keeps an empty polygon from wrapping round.
  for (size_t i = 1; i + 1 < kept.size(); ++i)
    for (size_t k : {size_t{0}, i, i + 1}) vertices_.push_back(kept[k]);
}

void GroundPainter::Flush(SDL_Texture* texture) {
  triangles_.Draw(texture, art_->IsOpaque(texture), vertices_.data(),
                  static_cast<int>(vertices_.size()));
  vertices_.clear();
}

}  // namespace engine::sdl

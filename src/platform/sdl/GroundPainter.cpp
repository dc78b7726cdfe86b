/*
 * Turns a camera and a list of ground renderers into plain values, namely sky colours, a horizon
 * and flat rectangles, and has PaintFlatGround write the pixels into a locked streaming texture.
 * Paint fills that texture and Show copies it to the target, so one painting can be shown many
 * times. Colours take in the ambient light before they become bytes, which leaves no lighting to
 * the pixel loops.
 */
#include "platform/sdl/GroundPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/GroundSpans.h"
#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {
namespace {

constexpr float kNear = 0.05f;
constexpr float kFar = 2000;  // how far the plain ground reaches, in world units
constexpr Color kPlainGround{0.77f, 0.70f, 0.55f, 1};

SDL_Color ToSdl(Color c) {
  // Clamping first keeps a channel above 1 from wrapping round in the byte; 0.5 becomes 128.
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

FlatPicture FlatOf(const Renderer& r, const Camera& camera, ArtLibrary& art) {
  const Vector3 centre = r.transform().position(), scale = r.transform().lossyScale();
  // A mirrored object has a negative scale, and the absolute value keeps the low edge below the
  // high one: a centre of 10 with a scale of -4 still spans 8 to 12.
  const float halfX = std::abs(scale.x) / 2, halfZ = std::abs(scale.z) / 2;
  const SDL_Color tint = ToSdl(Times(r.color, camera.ambientLight));
  const ArtLibrary::Pixels* pixels = art.GetPixels(r.art);
  // Without pixels the rectangle is filled with the tint, so the tint's alpha alone decides
  // whether it is opaque. The surface is borrowed from the art library and must stay valid until
  // the painting is done.
  return {pixels ? pixels->surface.get() : nullptr,
          (!pixels || pixels->opaque) && tint.a == 255,
          centre.x - halfX,
          centre.x + halfX,
          centre.z - halfZ,
          centre.z + halfZ,
          centre.y,
          r.groundTile,
          tint};
}

}  // namespace

bool operator==(const GroundPainter::Sky& a, const GroundPainter::Sky& b) {
  const auto same = [](SDL_Color p, SDL_Color q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
  };
  return a.horizon == b.horizon && same(a.top, b.top) && same(a.low, b.low);
}

// Deeper blue overhead, paler toward the horizon, where the ground takes over.
GroundPainter::Sky GroundPainter::SkyOf(const Camera& camera) {
  const Transform& t = camera.transform();
  Vector3 ahead = t.forward();
  // The horizon is where a point kFar ahead at eye height lands on the screen. A camera looking
  // straight up or down has no heading, so horizon stays 0 and whatever sky shows takes the low
  // colour.
  ahead.y = 0;
  float horizon = 0;
  if (ahead.Magnitude() > 1e-4f) {
    const Vector3 s = camera.WorldToScreenPoint(t.position() + ahead.Normalized() * kFar);
    // Screen y counts up from the bottom while target rows count down from the top.
    if (s.z > kNear) horizon = kReferenceHeight - s.y;
  }
  const Color sky = Times(camera.backgroundColor, camera.ambientLight);
  return {std::clamp(horizon, 0.f, static_cast<float>(kReferenceHeight)),
          ToSdl(Mix(sky, {0.1f, 0.2f, 0.45f, 1}, 0.25f)),
          ToSdl(Mix(sky, {1, 0.97f, 0.9f, 1}, 0.45f))};
}

void GroundPainter::Draw(const std::vector<const Renderer*>& patches, const Camera& camera,
                         const Frame& frame) {
  if (Paint(patches, camera, frame)) Show();
}

bool GroundPainter::Paint(const std::vector<const Renderer*>& patches, const Camera& camera,
                          const Frame& frame) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (!Fits(width, height)) return false;
  const Sky sky = SkyOf(camera);
  const FlatBackground background{sky.horizon, sky.top, sky.low,
                                  ToSdl(Times(kPlainGround, camera.ambientLight)), kFar};
  std::vector<FlatPicture> pictures;
  for (const Renderer* r : patches) pictures.push_back(FlatOf(*r, camera, *art_));
  // Painted straight into the texture's memory: every pixel is written.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return false;
  // The surface only wraps the locked memory and does not own it, so nothing may draw through it
  // after the unlock.
  const SurfacePtr picture{SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                              SDL_PIXELFORMAT_ARGB8888)};
  if (picture) PaintFlatGround(*picture, camera, frame, background, pictures);
  SDL_UnlockTexture(texture_.get());
  return picture != nullptr;
}

void GroundPainter::Show() {
  if (texture_) SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

// The texture as large as the target, made again when its size changes.
bool GroundPainter::Fits(int width, int height) {
  int w = 0, h = 0;
  if (texture_ && SDL_QueryTexture(texture_.get(), nullptr, nullptr, &w, &h) == 0 && w == width &&
      h == height)
    return true;
  // Streaming access is what lets Paint lock the texture.
  texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   width, height));
  // Without blending, the copy replaces whatever the target held.
  if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  return texture_ != nullptr;
}

}  // namespace engine::sdl

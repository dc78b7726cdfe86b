#include "platform/sdl/GroundCache.h"

#include "platform/Camera.h"
#include "platform/Renderer.h"

namespace engine::sdl {
namespace {

void Clear(SDL_Renderer* renderer, SDL_Color c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
}

}  // namespace

void GroundCache::Draw(const std::vector<const Renderer*>& patches, const Camera& camera,
                       const Frame& frame, SDL_Color backdrop) {
  View view = ViewOf(patches, camera, frame, backdrop);
  if (Fits(view.sky.width, view.sky.height) &&
      (view == drawn_ || Refill(std::move(view), patches, camera, frame))) {
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
    return;
  }
  Clear(renderer_, backdrop);
  ground_.Draw(patches, camera, frame);
}

// Draws the view into the kept picture; false, with nothing kept, where the renderer cannot.
bool GroundCache::Refill(View view, const std::vector<const Renderer*>& patches,
                         const Camera& camera, const Frame& frame) {
  drawn_.reset();
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  const bool ok = RefillSky(view.sky, frame) && SDL_SetRenderTarget(renderer_, picture_.get()) == 0;
  if (ok) {
    SDL_RenderCopy(renderer_, skyPicture_.get(), nullptr, nullptr);
    ground_.DrawGround(patches, camera, frame);
    drawn_ = std::move(view);
  }
  SDL_SetRenderTarget(renderer_, target);
  return ok;
}

bool GroundCache::RefillSky(const SkyView& sky, const Frame& frame) {
  if (sky == skyDrawn_) return true;
  skyDrawn_.reset();
  if (SDL_SetRenderTarget(renderer_, skyPicture_.get()) != 0) return false;
  const auto [r, g, b, a] = sky.backdrop;
  Clear(renderer_, {r, g, b, a});
  ground_.DrawSky(sky.sky, frame);
  skyDrawn_ = sky;
  return true;
}

GroundCache::View GroundCache::ViewOf(const std::vector<const Renderer*>& patches,
                                      const Camera& camera, const Frame& frame,
                                      SDL_Color backdrop) const {
  View view;
  SDL_GetRendererOutputSize(renderer_, &view.sky.width, &view.sky.height);
  view.sky.backdrop = {backdrop.r, backdrop.g, backdrop.b, backdrop.a};
  view.sky.sky = GroundPainter::SkyOf(camera);
  view.originX = frame.originX;
  view.eye = camera.transform().position();
  view.turn = camera.transform().rotation();
  view.orthographic = camera.orthographic;
  view.fieldOfView = camera.fieldOfView;
  view.orthographicSize = camera.orthographicSize;
  view.light = camera.ambientLight;
  for (const Renderer* r : patches)
    view.patches.push_back(
        {r->art, r->transform().position(), r->transform().lossyScale(), r->groundTile, r->color});
  return view;
}

// Pictures as large as the target, made on first use and when the target's size changes.
bool GroundCache::Fits(int width, int height) {
  int w = 0, h = 0;
  if (picture_ && SDL_QueryTexture(picture_.get(), nullptr, nullptr, &w, &h) == 0 && w == width &&
      h == height)
    return true;
  drawn_.reset();
  skyDrawn_.reset();
  const auto make = [&](TexturePtr& picture) {
    picture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
    if (picture) SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    return picture != nullptr;
  };
  if (make(picture_) && make(skyPicture_)) return true;
  picture_.reset();
  return false;
}

}  // namespace engine::sdl

/*
 * Keeps the drawn ground in a texture and reuses it while nothing it depends on has changed. Draw
 * takes a snapshot of all inputs as a View and compares it with drawn_, the view the picture
 * holds; an empty drawn_ means the picture is not usable. Anything new that affects the ground's
 * pixels must be added to View and ViewOf, or stale ground would be shown.
 */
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
  if (!Fits(view.width, view.height)) {
    Clear(renderer_, backdrop);
    ground_.Draw(patches, camera, frame);
    return;
  }
  if (view != drawn_) {
    // The caller may itself be drawing into a texture, so its target is remembered and put back
    // afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // Emptied before the attempt: if the target cannot be switched, drawn_ stays empty and the
    // frame is drawn directly below.
    drawn_.reset();
    if (SDL_SetRenderTarget(renderer_, picture_.get()) == 0) {
      Clear(renderer_, backdrop);
      ground_.Draw(patches, camera, frame);
      drawn_ = std::move(view);
    }
    SDL_SetRenderTarget(renderer_, target);
  }
  if (drawn_) {
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
    return;
  }
  Clear(renderer_, backdrop);
  ground_.Draw(patches, camera, frame);
}

GroundCache::View GroundCache::ViewOf(const std::vector<const Renderer*>& patches,
                                      const Camera& camera, const Frame& frame,
                                      SDL_Color backdrop) const {
  View view;
  // While a texture is the render target, SDL reports that texture's size here, not the window's.
  SDL_GetRendererOutputSize(renderer_, &view.width, &view.height);
  view.originX = frame.originX;
  view.backdrop = {backdrop.r, backdrop.g, backdrop.b, backdrop.a};
  view.eye = camera.transform().position();
  view.turn = camera.transform().rotation();
  view.orthographic = camera.orthographic;
  view.fieldOfView = camera.fieldOfView;
  view.orthographicSize = camera.orthographicSize;
  view.sky = camera.backgroundColor;
  view.light = camera.ambientLight;
  for (const Renderer* r : patches)
    view.patches.push_back(
        {r->art, r->transform().position(), r->transform().lossyScale(), r->groundTile, r->color});
  return view;
}

// A picture as large as the target, made on first use and when the target's size changes.
bool GroundCache::Fits(int width, int height) {
  int w = 0, h = 0;
  if (picture_ && SDL_QueryTexture(picture_.get(), nullptr, nullptr, &w, &h) == 0 && w == width &&
      h == height)
    return true;
  // The remembered view described the old picture, so it must go with it; otherwise the new,
  // undrawn one could be copied.
  drawn_.reset();
  picture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height));
  if (!picture_) return false;
  // Without blending the copy replaces the target's pixels outright, alpha included, so no clear
  // is needed first.
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  return true;
}

}  // namespace engine::sdl

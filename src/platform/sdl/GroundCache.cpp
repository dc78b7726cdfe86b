/*
 * Decides whether the ground has to be painted again by comparing a snapshot of what the painting
 * depends on with the one from the last painting that worked.
 */
#include "platform/sdl/GroundCache.h"

#include "platform/Camera.h"
#include "platform/Renderer.h"

namespace engine::sdl {

bool GroundCache::Prepare(const std::vector<const Renderer*>& patches, const Camera& camera,
                          const Frame& frame) {
  View view = ViewOf(patches, camera, frame);
  if (view != painted_) {
    // Forgotten before painting, so a failed attempt leaves no snapshot and the next call tries
    // again even for the same view.
    painted_.reset();
    ++version_;
    if (!ground_.Paint(patches, camera, frame)) return false;
    painted_ = std::move(view);
  }
  return true;
}

GroundCache::View GroundCache::ViewOf(const std::vector<const Renderer*>& patches,
                                      const Camera& camera, const Frame& frame) const {
  View view;
  SDL_GetRendererOutputSize(renderer_, &view.width, &view.height);
  view.originX = frame.originX;
  view.eye = camera.transform().position();
  view.turn = camera.transform().rotation();
  view.orthographic = camera.orthographic;
  view.fieldOfView = camera.fieldOfView;
  view.orthographicSize = camera.orthographicSize;
  view.light = camera.ambientLight;
  view.sky = camera.backgroundColor;
  // Kept in the order given: the same patches in another order compare as a new view, because
  // overlaps would look different.
  for (const Renderer* r : patches)
    view.patches.push_back(
        {r->art, r->transform().position(), r->transform().lossyScale(), r->groundTile, r->color});
  return view;
}

}  // namespace engine::sdl

/*
 * Draws a frame in two stages: the painters first fill a list of steps, then only the steps
 * touching changed parts of the target are run. Plan makes the list, and Paint compares it with
 * the steps remembered from the frame before. Look stops after planning, so it yields a record
 * without touching the target or that memory.
 */
#include "platform/sdl/Canvas.h"

#include <vector>

#include "platform/World.h"
#include "platform/sdl/DrawnFrame.h"

namespace engine::sdl {

Canvas::Canvas(SDL_Renderer* renderer, const World& world)
    : renderer_(renderer),
      world_(&world),
      fonts_(world.log()),
      text_(renderer, fonts_),
      art_(renderer, world.resources().root(), world.log()),
      worldPainter_(renderer, art_),
      interfacePainter_(renderer, art_, text_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Canvas::RecordInto(DrawnFrame* record) {
  record_ = record;
  worldPainter_.RecordInto(record);
  interfacePainter_.RecordInto(record);
}

// The steps are dropped unpainted and painted_ stays as it was, so the next Paint still compares
// with what is really on the target. The previous record is put back at the end.
void Canvas::Look(DrawnFrame& record) {
  DrawnFrame* const kept = record_;
  RecordInto(&record);
  worldPainter_.LeaveOutGround(true);
  Plan(nullptr, false, {});
  list_.Clear();
  worldPainter_.LeaveOutGround(false);
  RecordInto(kept);
}

void Canvas::Plan(const Button* held, bool outlineTriggers, const Frame& frame) {
  // This must precede the painters, because the record drops things outside this rectangle. A
  // width of 2400 with originX 240 spans x from -240 to 2160.
  if (record_)
    record_->Begin(world_->unscaledTime(),
                   {-frame.originX, 0, static_cast<float>(frame.width), kReferenceHeight});
  list_.Clear();
  worldPainter_.Draw(*world_, list_, outlineTriggers, frame);
  interfacePainter_.Draw(*world_, list_, held, frame);
}

void Canvas::Paint(const Button* held, bool outlineTriggers, const Frame& frame) {
  Plan(held, outlineTriggers, frame);
  // The same target and frame: the picture on it is the frame before.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const std::uint64_t target = (PaintKey() << SDL_GetRenderTarget(renderer_) << width << height
                                           << frame.width << frame.originX)
                                   .value();
  const SDL_Rect screen{0, 0, width, height};
  const auto parts = ChangedParts(painted_, list_, target, screen);
  for (const SDL_Rect& part : parts)
    for (const PaintList::Step& step : list_.steps()) {
      if (!SDL_HasIntersection(&step.box, &part)) continue;
      // Set anew for each step, so a clip changed by one step cannot carry over to the next.
      SDL_RenderSetClipRect(renderer_, &part);
      step.draw();
    }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The steps must be remembered before the list is cleared.
  painted_ = Remember(list_, target);
  list_.Clear();
  text_.EndFrame();
  art_.scaled().EndFrame();
}

}  // namespace engine::sdl

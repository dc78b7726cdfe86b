#include "platform/sdl/Canvas.h"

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

void Canvas::Look(DrawnFrame& record) {
  DrawnFrame* const kept = record_;
  RecordInto(&record);
  worldPainter_.LeaveOutGround(true);
  Paint();
  worldPainter_.LeaveOutGround(false);
  RecordInto(kept);
}

void Canvas::Paint(const Button* held, bool outlineTriggers, const Frame& frame) {
  if (record_)
    record_->Begin(world_->unscaledTime(),
                   {-frame.originX, 0, static_cast<float>(frame.width), kReferenceHeight});
  worldPainter_.Draw(*world_, outlineTriggers, frame);
  interfacePainter_.Draw(*world_, held, frame);
  text_.EndFrame();
  art_.scaled().EndFrame();
}

}  // namespace engine::sdl

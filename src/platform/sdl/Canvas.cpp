#include "platform/sdl/Canvas.h"

#include "platform/World.h"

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

void Canvas::Paint(const Button* held, bool outlineTriggers, const Frame& frame) {
  worldPainter_.Draw(*world_, outlineTriggers, frame);
  interfacePainter_.Draw(*world_, held, frame);
  text_.EndFrame();
  art_.scaled().EndFrame();
}

}  // namespace engine::sdl

#pragma once

#include <SDL.h>

namespace engine::sdl {

// Draws into another picture for a while, then goes back to the target before with its clip:
// the renderer forgets a texture target's clip when it leaves it, and a step drawn where the
// frame changed must stay inside its part.
class TargetSwitch {
 public:
  explicit TargetSwitch(SDL_Renderer* renderer)
      : renderer_(renderer),
        target_(SDL_GetRenderTarget(renderer)),
        clipped_(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_RenderGetClipRect(renderer, &clip_);
  }
  ~TargetSwitch() { Back(); }
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;

  bool To(SDL_Texture* texture) {
    away_ = true;
    return SDL_SetRenderTarget(renderer_, texture) == 0;
  }
  void Back() {
    if (!away_) return;
    away_ = false;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_;
  bool clipped_;
  SDL_Rect clip_{};
  bool away_ = false;
};

}  // namespace engine::sdl

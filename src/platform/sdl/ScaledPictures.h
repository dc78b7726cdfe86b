#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

// Pictures kept at the sizes they are drawn at, so that a frame blends each without scaling
// it: a picture is scaled once when its size on screen changes, not every frame. A size no
// frame asked for since the last EndFrame is dropped.
class ScaledPictures {
 public:
  explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the whole texture into `at` (whole pixels, as the renderer places it), mirrored
  // when asked, with the texture's own colour and alpha.
  void Copy(SDL_Texture* texture, const SDL_FRect& at, bool mirrored);
  void EndFrame();

 private:
  struct Scaled {
    TexturePtr texture;
    bool used = true;
  };
  SDL_Texture* ScaledOf(SDL_Texture* texture, int width, int height, bool mirrored);

  SDL_Renderer* renderer_;
  std::map<std::tuple<SDL_Texture*, int, int, bool>, Scaled> scaled_;
};

}  // namespace engine::sdl

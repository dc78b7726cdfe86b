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

  // A picture ready to be copied: its scaled copy (null where none could be made: the picture
  // itself is scaled while drawn) and where it goes.
  struct Prepared {
    SDL_Texture* texture = nullptr;
    SDL_Texture* scaled = nullptr;
    SDL_FRect at{};
    SDL_Rect box{};
    bool mirrored = false;
  };

  // Draws the whole texture into `at` (whole pixels, as the renderer places it), mirrored
  // when asked, with the texture's own colour and alpha.
  void Copy(SDL_Texture* texture, const SDL_FRect& at, bool mirrored) {
    Show(Prepare(texture, at, mirrored));
  }
  // Copy in two halves: scaling (when the size is new) and keeping the size for this frame,
  // then the drawing, with the texture's colour and alpha as they are then.
  Prepared Prepare(SDL_Texture* texture, const SDL_FRect& at, bool mirrored);
  void Show(const Prepared& picture);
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

#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Math.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextPainter.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::sdl {

class ArtLibrary;

// What lies flat, drawn before anything stands on it: the sky down to the horizon, a plain
// ground to the horizon, then the ground pictures (renderers with a ground tile) in the order
// given. A ground picture repeats every tile across its object's x-by-z footprint, axis
// aligned. The ground is painted row by row in a picture of the target's size: a row of the
// screen meets the ground along a line, so each row needs one step through the ground per
// pixel, true to the perspective, instead of triangles the renderer divides for at every pixel.
class GroundPainter {
 public:
  GroundPainter(SDL_Renderer* renderer, ArtLibrary& art) : renderer_(renderer), art_(&art) {}

  // The sky's gradient: its colours and where it meets the ground, in target rows.
  struct Sky {
    float horizon;
    SDL_Color top, low;
    friend bool operator==(const Sky& a, const Sky& b);
  };
  static Sky SkyOf(const Camera& camera);

  // Paints the sky and the ground into the kept picture, sized to the renderer's target.
  // False where the renderer cannot make the picture.
  bool Paint(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame);
  // Copies the kept picture over the whole target.
  void Show();
  // Both, every frame.
  void Draw(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame);

 private:
  bool Fits(int width, int height);

  SDL_Renderer* renderer_;
  ArtLibrary* art_;
  TexturePtr texture_;
};

}  // namespace engine::sdl

#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/ScreenSpace.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// A picture lying flat at height `y`, repeated every `tile` across [x0, x1) by [z0, z1).
struct FlatPicture {
  const SDL_Surface* pixels;  // ARGB8888; null: the plain tint
  bool opaque;                // no see-through pixel, and an opaque tint
  float x0, x1, z0, z1, y, tile;
  SDL_Color tint;
};

// The colours behind the ground: a gradient from `top` at the first row to `low` at the
// horizon row, and `low` below it; the plain ground reaches `far` around the eye.
struct FlatBackground {
  float horizon;
  SDL_Color top, low, plain;
  float far;
};

// Paints the view of the ground plane into `target` (ARGB8888), row by row: in each row the
// plain ground, then the pictures in order, each pixel read from the one picture on top where
// that is opaque.
void PaintFlatGround(SDL_Surface& target, const Camera& camera, const Frame& frame,
                     const FlatBackground& background, const std::vector<FlatPicture>& pictures);

}  // namespace engine::sdl

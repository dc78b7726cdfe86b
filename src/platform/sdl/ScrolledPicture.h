#pragma once

#include <SDL.h>

#include "platform/Math.h"

namespace engine::sdl {

// Copies a whole picture into `at` shifted by a material's texture offset, in picture sizes
// (x to the right, y up, as texture coordinates go): what is pushed out on one side comes
// back on the other, so a steadily growing offset scrolls the picture without end.
void CopyScrolled(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& at, Vector2 offset,
                  bool mirrored);

}  // namespace engine::sdl

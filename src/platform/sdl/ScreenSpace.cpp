#include "platform/sdl/ScreenSpace.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Rect LetterboxViewport(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0, 0};
  const double scale = std::min(static_cast<double>(windowWidth) / kReferenceWidth,
                                static_cast<double>(windowHeight) / kReferenceHeight);
  const int w = static_cast<int>(std::lround(kReferenceWidth * scale));
  const int h = static_cast<int>(std::lround(kReferenceHeight * scale));
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

Vector2 WindowToReference(SDL_Rect viewport, float x, float y) {
  if (viewport.w <= 0 || viewport.h <= 0) return {-1, -1};
  const float sx = static_cast<float>(kReferenceWidth) / static_cast<float>(viewport.w);
  const float sy = static_cast<float>(kReferenceHeight) / static_cast<float>(viewport.h);
  return {(x - static_cast<float>(viewport.x)) * sx,
          kReferenceHeight - (y - static_cast<float>(viewport.y)) * sy};
}

}  // namespace engine::sdl

/*
 * Sizes the picture from the window's shape, fits and centres it in the window, and maps window
 * pixels back through the same viewport and frame.
 */
#include "platform/sdl/ScreenSpace.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Frame FrameFor(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  const auto wide = static_cast<int>(
      std::lround(static_cast<double>(kReferenceHeight) * windowWidth / windowHeight));
  // With a 1920x1080 reference, a 2400x1080 window gives width 2400 and originX 240; a 4:3 window
  // stays at 1920.
  const int width = std::max(kReferenceWidth, wide);
  return {width, static_cast<float>(width - kReferenceWidth) / 2};
}

SDL_Rect FrameViewport(const Frame& frame, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || frame.width <= 0) return {0, 0, 0, 0};
  // The smaller scale keeps the whole picture visible: 1920x1080 in a 1024x768 window becomes
  // 1024x576, with bars of 96 above and below.
  const double scale = std::min(static_cast<double>(windowWidth) / frame.width,
                                static_cast<double>(windowHeight) / kReferenceHeight);
  const int w = static_cast<int>(std::lround(frame.width * scale));
  const int h = static_cast<int>(std::lround(kReferenceHeight * scale));
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

Vector2 WindowToReference(const Frame& frame, SDL_Rect viewport, float x, float y) {
  if (viewport.w <= 0 || viewport.h <= 0) return {-1, -1};
  const float sx = static_cast<float>(frame.width) / static_cast<float>(viewport.w);
  const float sy = static_cast<float>(kReferenceHeight) / static_cast<float>(viewport.h);
  return {(x - static_cast<float>(viewport.x)) * sx - frame.originX,
          kReferenceHeight - (y - static_cast<float>(viewport.y)) * sy};
}

}  // namespace engine::sdl

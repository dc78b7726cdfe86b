#pragma once

#include <SDL.h>

#include "platform/Input.h"
#include "platform/Math.h"

namespace engine::sdl {

constexpr int kReferenceWidth = static_cast<int>(Input::kReferenceScreen.x);
constexpr int kReferenceHeight = static_cast<int>(Input::kReferenceScreen.y);

// A reference-screen point (origin bottom left, y up) on the drawing target (y down).
inline SDL_FPoint ToTarget(Vector2 p) {
  return {p.x, kReferenceHeight - p.y};
}

// The picture a frame is drawn in: as tall as the reference screen and at least as wide. The
// reference screen (the interface) sits in its middle; the world carries on to its sides, so
// a phone wider than 16:9 sees more of the town instead of bars.
struct Frame {
  int width = kReferenceWidth;
  float originX = 0;  // where the reference screen's left edge falls on the picture

  SDL_FPoint ToTarget(Vector2 p) const { return {p.x + originX, kReferenceHeight - p.y}; }
};

// The frame for a window of this shape, and the part of the window that shows it.
Frame FrameFor(int windowWidth, int windowHeight);
SDL_Rect FrameViewport(const Frame& frame, int windowWidth, int windowHeight);
// A window pixel as a reference-screen point; points beside the reference screen land
// outside it.
Vector2 WindowToReference(const Frame& frame, SDL_Rect viewport, float x, float y);

}  // namespace engine::sdl

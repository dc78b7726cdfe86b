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

// The part of a window the reference screen fills, scaled to fit and centred with bars.
SDL_Rect LetterboxViewport(int windowWidth, int windowHeight);
// A window pixel as a reference-screen point; points on the bars land outside the screen.
Vector2 WindowToReference(SDL_Rect viewport, float x, float y);

}  // namespace engine::sdl

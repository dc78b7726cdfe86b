#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

// How far one frame strays from another of the same size, channel by channel (alpha too).
struct FrameDifference {
  long pixels = 0;      // compared
  long beyondNear = 0;  // with a channel more than kNear levels off
  int worst = 0;        // largest difference of any channel of any pixel
};

// Frames look the same to a person when nearly every pixel is within a couple of levels and
// none strays far: rounding may move soft edges, but nothing may be drawn differently.
inline constexpr int kNear = 2;
inline constexpr double kNearShare = 0.999;
inline constexpr int kFarthest = 16;

// Both surfaces must be ARGB8888; sizes must match (otherwise every pixel counts as far off).
FrameDifference CompareFrames(const SDL_Surface& actual, const SDL_Surface& expected);
bool LooksTheSame(const FrameDifference& d);
std::string Describe(const FrameDifference& d);

}  // namespace engine::sdl

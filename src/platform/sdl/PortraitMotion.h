#pragma once

namespace engine::sdl {

// What keeps a still expression alive on screen: a slow breath and now and then a blink,
// both on the unscaled clock, so a paused game's portrait still breathes.
struct PortraitMotion {
  float breath;  // height factor, drawn from the figure's feet
  bool eyesShut;

  static PortraitMotion At(double seconds);
};

}  // namespace engine::sdl

#pragma once

#include "platform/Math.h"

namespace engine {
class GameObject;
namespace sdl {
class PointerRouter;
}
}  // namespace engine

namespace autoplay {

// The bot's one finger on the screen, through the same routing as a real pointer: a tap
// presses the button under it or reaches the world, a hold away from the controls drags the
// floating joystick.
class Gestures {
 public:
  static constexpr engine::Vector2 kStickBase{480, 400};
  static constexpr float kStickReach = 120;
  // Where a tap reaches the dialogue and no control: the middle of the dialogue box.
  static constexpr engine::Vector2 kNeutral{960, 160};

  // Each frame, before any other gesture: lifts a tap put down in the frame before.
  void BeginFrame(engine::sdl::PointerRouter& pointer);
  void Tap(engine::Vector2 at);
  // Pushes the joystick toward `direction` (x right, y into the screen) by `push` (0 to 1).
  void Push(engine::Vector2 direction, float push);
  void Release();
  bool busy() const { return tapping_; }

  // The reference-screen centre of a shown, pressable button, when it is one.
  static bool PressableAt(const engine::GameObject& button, engine::Vector2& centre);

 private:
  engine::sdl::PointerRouter* pointer_ = nullptr;
  bool tapping_ = false, holding_ = false;
  engine::Vector2 at_;
};

}  // namespace autoplay

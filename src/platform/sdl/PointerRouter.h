#pragma once

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class World;
}  // namespace engine

namespace engine::sdl {

// Hands the primary pointer to the world's input and to the interface: a press that starts
// on a button or a slider is the interface's (consumed, so it taps nothing in the world and
// moves no joystick); a button is pressed when the pointer also comes up inside it, and a
// slider follows the drag. Points are reference-screen pixels, y up.
class PointerRouter {
 public:
  explicit PointerRouter(World& world) : world_(&world) {}

  void Down(Vector2 at);
  void Move(Vector2 at);
  void Up(Vector2 at);

  const Button* held() const { return pressed_.get(); }

 private:
  const RectTransform* TopmostControlAt(Vector2 at) const;
  void Drag(Vector2 at);

  World* world_;
  Ref<Button> pressed_;
  Ref<Slider> dragged_;
};

}  // namespace engine::sdl

#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"

namespace engine {

class Input;

// An on-screen stick that appears where the pointer goes down inside its area: the knob
// follows the drag, and lifting the pointer lets go. With no drag the direction keys steer.
// The axes stay within the unit circle. Hiding the object lets go of the drag and silences
// the keys until it is shown again.
class FloatingJoystick : public Component {
 public:
  Rect area{0, 0, 960, 1080};  // reference-screen pixels; the left half by default
  float handleRange = 120;     // pixels from the base to a full push

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vector2 Direction() const;
  // Centres the stick; a drag in progress is dropped until the pointer goes down again.
  void ResetInput();

  // For the front end's drawing.
  bool dragging() const { return dragging_; }
  Vector2 basePosition() const { return base_; }
  Vector2 knobPosition() const { return base_ + drag_ * handleRange; }

  // The input stage calls this at the start of each frame while the joystick is active.
  void HandlePointer(Input& input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool dragging_ = false;
  Vector2 base_;
  Vector2 drag_;
};

}  // namespace engine

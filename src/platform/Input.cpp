/*
 * Collects pointer, key and wheel events into state that the game reads during a frame. EndFrame
 * clears what belongs to one frame, while the held pointer, its positions and the keys carry over.
 */
#include "platform/Input.h"

#include <algorithm>

#include "platform/FloatingJoystick.h"

namespace engine {

void Input::PointerDown(Vector2 position) {
  down_ = held_ = true;
  ++presses_;
  position_ = pressPosition_ = position;
}

void Input::PointerMove(Vector2 position) {
  position_ = position;
}

void Input::PointerUp(Vector2 position) {
  // A release with no press before it is ignored. A press and release between two frames leave
  // both the down and up flags set, so a quick tap is not lost.
  if (!held_) return;
  held_ = false;
  up_ = true;
  position_ = position;
}

void Input::SetKey(Key key, bool held) {
  keys_[static_cast<int>(key)] = held;
}

Vector2 Input::keyboardAxes() const {
  // Opposite keys cancel out. Right and Up without Run give (1, 1), scaled by 0.5 / 1.414 to about
  // (0.354, 0.354), so diagonals are no faster.
  const Vector2 raw{static_cast<float>(GetKey(Key::Right) - GetKey(Key::Left)),
                    static_cast<float>(GetKey(Key::Up) - GetKey(Key::Down))};
  const float length = raw.Magnitude();
  if (length == 0) return {};
  return raw * ((GetKey(Key::Run) ? 1.0f : kWalkAxis) / length);
}

void Input::AddJoystick(FloatingJoystick& joystick) {
  if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end())
    joysticks_.push_back(&joystick);
}

void Input::RemoveJoystick(FloatingJoystick& joystick) {
  std::erase(joysticks_, &joystick);
}

void Input::DispatchToJoysticks() {
  const auto joysticks = joysticks_;  // a joystick's owner may hide another meanwhile
  // The list is checked again before each call, so a joystick removed during the loop is skipped.
  for (FloatingJoystick* j : joysticks)
    if (std::find(joysticks_.begin(), joysticks_.end(), j) != joysticks_.end())
      j->HandlePointer(*this);
}

void Input::EndFrame() {
  down_ = up_ = consumed_ = false;
  scroll_ = 0;
}

}  // namespace engine

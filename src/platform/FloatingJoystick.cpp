/*
 * Turns a pointer drag into a stick direction and falls back on the keyboard when there is none.
 * Enabling the component registers it with the input, which then hands it the pointer through
 * HandlePointer.
 */
#include "platform/FloatingJoystick.h"

#include "platform/Input.h"
#include "platform/World.h"

namespace engine {
namespace {

Vector2 WithinUnitCircle(Vector2 v) {
  const float length = v.Magnitude();
  return length > 1 ? v * (1 / length) : v;
}

}  // namespace

Vector2 FloatingJoystick::Direction() const {
  if (dragging_) return drag_;
  return isActiveAndEnabled() ? world().input().keyboardAxes() : Vector2{};
}

void FloatingJoystick::ResetInput() {
  dragging_ = false;
  drag_ = {};
}

void FloatingJoystick::HandlePointer(Input& input) {
  // The press is left to the world as well: objects stay tappable wherever the stick lies.
  if (input.GetPointerDown() && !input.pointerConsumed() && area.Contains(input.pressPosition())) {
    dragging_ = true;
    base_ = input.pressPosition();
  }
  if (!dragging_) return;
  if (!input.GetPointer()) {
    ResetInput();
    return;
  }
  // A zero or negative range would divide by zero or reverse the stick.
  const float range = handleRange > 0 ? handleRange : 1;
  // With a range of 120, a drag of 60 pixels to the right gives (0.5, 0) and one of 240 is cut to
  // (1, 0).
  drag_ = WithinUnitCircle((input.pointerPosition() - base_) * (1 / range));
}

void FloatingJoystick::OnEnable() {
  world().input().AddJoystick(*this);
}

void FloatingJoystick::OnDisable() {
  world().input().RemoveJoystick(*this);
  ResetInput();
}

}  // namespace engine

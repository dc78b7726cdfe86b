/*
 * Replays scripted events by sending pointer actions through PointerRouter and keys to the world's
 * input. Feed first applies the tap releases left by the call before it, then the queued events
 * that are due, in time order. Apply can put releases back into either list, so a tap or push
 * takes effect over time.
 */
#include "platform/sdl/InputPlayer.h"

#include "platform/FloatingJoystick.h"
#include "platform/World.h"
#include "platform/sdl/PointerRouter.h"

namespace engine::sdl {

InputPlayer::InputPlayer(const InputScript& script, World& world, PointerRouter& pointer)
    : world_(&world), pointer_(&pointer) {
  for (const InputEvent& event : script.events) queue_.emplace(event.at, event);
}

void InputPlayer::Feed(double elapsed) {
  std::vector<InputEvent> released;
  // The list is emptied before anything is applied, so a tap applied in this call is released in
  // the next one.
  released.swap(nextFrame_);
  for (const InputEvent& event : released) Apply(event);
  while (!queue_.empty() && queue_.begin()->first <= elapsed) {
    // Copied out because erasing destroys the stored event, and Apply may add to the queue.
    const InputEvent event = queue_.begin()->second;
    queue_.erase(queue_.begin());
    Apply(event);
  }
}

void InputPlayer::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Tap: {
      pointer_->Down(event.point);
      InputEvent up = event;
      up.kind = InputEvent::Kind::Up;
      nextFrame_.push_back(up);  // a press seen by one frame, its release by the next
      break;
    }
    case InputEvent::Kind::Down:
      pointer_->Down(event.point);
      break;
    case InputEvent::Kind::Move:
      pointer_->Move(event.point);
      break;
    case InputEvent::Kind::Up:
      pointer_->Up(event.point);
      break;
    case InputEvent::Kind::Key:
      world_->input().SetKey(event.key, event.held);
      break;
    case InputEvent::Kind::Push: {
      // The stick takes a drag anywhere in its area: start at the area's centre.
      const FloatingJoystick* joystick = world_->FindObjectOfType<FloatingJoystick>();
      const Vector2 base =
          joystick ? joystick->area.center()
                   : Vector2{Input::kReferenceScreen.x / 4, Input::kReferenceScreen.y / 2};
      // The point is a share of the handle's range: (0.5, 0) with a range of 100 puts the knob 50
      // to the right of the base.
      const Vector2 knob = base + event.point * (joystick ? joystick->handleRange : 100);
      pointer_->Down(base);
      pointer_->Move(knob);
      InputEvent up = event;
      up.kind = InputEvent::Kind::Up;
      up.point = knob;
      queue_.emplace(event.at + event.seconds, up);
      break;
    }
  }
}

}  // namespace engine::sdl

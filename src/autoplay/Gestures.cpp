/*
 * Turns taps and joystick pushes into Down, Move and Up calls on the pointer router. BeginFrame
 * has to come first, as it stores the router that Tap, Push and Release use and lifts the last
 * tap, so a press lasts from one frame to the next. The stick stays held across Push calls until
 * Release or Tap lifts it.
 */
#include "autoplay/Gestures.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/sdl/InterfaceVisibility.h"
#include "platform/sdl/PointerRouter.h"

namespace autoplay {

void Gestures::BeginFrame(engine::sdl::PointerRouter& pointer) {
  pointer_ = &pointer;
  if (!tapping_) return;
  pointer_->Up(at_);
  tapping_ = false;
}

void Gestures::Tap(engine::Vector2 at) {
  Release();
  at_ = at;
  pointer_->Down(at);
  tapping_ = true;
}

void Gestures::Push(engine::Vector2 direction, float push) {
  if (!holding_) {
    Release();
    pointer_->Down(kStickBase);
    holding_ = true;
  }
  const float length = direction.Magnitude();
  const engine::Vector2 unit = length > 0 ? direction * (1 / length) : engine::Vector2{};
  // A push of 0.4 puts the pointer 48 from the base; a zero direction leaves it on the base.
  pointer_->Move(kStickBase + unit * (kStickReach * push));
}

void Gestures::Release() {
  if (!holding_) return;
  pointer_->Up(kStickBase);
  holding_ = false;
}

bool Gestures::PressableAt(const engine::GameObject& button, engine::Vector2& centre) {
  const auto* b = button.GetComponent<engine::Button>();
  const auto* rect = button.GetComponent<engine::RectTransform>();
  if (!b || !rect || !b->isActiveAndEnabled() || !b->interactable ||
      engine::sdl::HiddenByAnimator(button))
    return false;
  const engine::Rect r = rect->screenRect();
  centre = r.center();
  return true;
}

}  // namespace autoplay

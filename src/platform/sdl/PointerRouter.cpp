/*
 * Sends each pointer event to the world's input first, then to the interface. A press looks up the
 * topmost control and keeps it as a pressed button or a dragged slider, not both. Moves feed the
 * drag, and the release feeds it once more before both are forgotten.
 */
#include "platform/sdl/PointerRouter.h"

#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/World.h"
#include "platform/sdl/InterfaceVisibility.h"

namespace engine::sdl {
namespace {

bool IsControl(const RectTransform& rect) {
  if (HiddenByAnimator(rect.gameObject())) return false;
  if (const Button* b = rect.GetComponent<Button>(); b && b->isActiveAndEnabled()) return true;
  const Slider* s = rect.GetComponent<Slider>();
  return s && s->isActiveAndEnabled() && s->interactable;
}

}  // namespace

// The last control drawn under the point is on top.
const RectTransform* PointerRouter::TopmostControlAt(Vector2 at) const {
  const RectTransform* top = nullptr;
  for (const RectTransform* rect : DrawingOrder(*world_))
    if (IsControl(*rect) && rect->screenRect().Contains(at)) top = rect;
  return top;
}

void PointerRouter::Down(Vector2 at) {
  Input& input = world_->input();
  input.PointerDown(at);
  pressed_ = nullptr;
  dragged_ = nullptr;
  const RectTransform* control = TopmostControlAt(at);
  if (!control) return;
  input.ConsumePointer();
  pressed_ = control->GetComponent<Button>();
  if (!pressed_) {
    dragged_ = control->GetComponent<Slider>();
    // The slider jumps to the pressed point at once, without waiting for a move.
    Drag(at);
  }
}

void PointerRouter::Move(Vector2 at) {
  world_->input().PointerMove(at);
  Drag(at);
}

void PointerRouter::Up(Vector2 at) {
  world_->input().PointerUp(at);
  Drag(at);
  // Kept aside so that both fields are already clear when Press runs; held() is null by then.
  const Ref<Button> button = pressed_;
  pressed_ = nullptr;
  dragged_ = nullptr;
  const auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
  if (rect && rect->screenRect().Contains(at)) button->Press();
}

void PointerRouter::Drag(Vector2 at) {
  if (!dragged_ || !dragged_->interactable) return;
  const auto* rect = dragged_->GetComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->screenRect();
  // With r.x 100 and width 200, a point at 150 gives t 0.25, which sets 2.5 on a range of 0 to 10.
  const float t = r.width > 0 ? Clamp01((at.x - r.x) / r.width) : 0;
  dragged_->SetValue(dragged_->minValue + t * (dragged_->maxValue - dragged_->minValue));
}

}  // namespace engine::sdl

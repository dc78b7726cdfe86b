/*
 * Rescales parts of the interface when the text size changes. OnEnable applies the stored size and
 * the settings event brings later ones, both through ZoomTo, which relies on applied_ to know what
 * the parts already carry.
 */
#include "flow/TextZoom.h"

#include "flow/GameSettings.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace {

void ScaleBy(engine::Transform& t, float ratio) {
  const engine::Vector3 s = t.localScale();
  t.SetLocalScale({s.x * ratio, s.y * ratio, s.z});
}

// Children sit at offsets from their parent's anchor, so scaling the offsets keeps the layout.
void ZoomInside(engine::Transform& t, float ratio) {
  for (engine::Transform* child : t.children()) {
    if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>())
      rect->anchoredPosition = rect->anchoredPosition * ratio;
    ScaleBy(*child, ratio);
    ZoomInside(*child, ratio);
  }
}

}  // namespace

void TextZoom::Awake() {
  subscription_ =
      GameSettings::OnTextSizeChanged.Subscribe([self = engine::Ref<TextZoom>(this)](int size) {
        if (self) self->ZoomTo(size);
      });
}

void TextZoom::OnEnable() {
  ZoomTo(GameSettings::TextSize(world().store()));
}

void TextZoom::OnDestroy() {
  GameSettings::OnTextSizeChanged.Unsubscribe(subscription_);
}

void TextZoom::ZoomTo(int size) {
  const float factor = GameSettings::TextScale(size);
  // Scales are multiplied in place, so only the change since the last zoom is applied: going from
  // a factor of 1.2 to 1.5 gives 1.25.
  const float ratio = factor / applied_;
  if (ratio == 1) return;
  applied_ = factor;
  // No part may lie inside another, or the inner one would be scaled twice.
  for (const engine::Ref<engine::GameObject>& part : parts) {
    if (!part) continue;
    // With origin 10, position 30 and ratio 1.25, the part moves to 10 + 20 * 1.25 = 35.
    if (auto* rect = part->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = origin + (rect->anchoredPosition - origin) * ratio;
    ScaleBy(part->transform(), ratio);
    ZoomInside(part->transform(), ratio);
  }
}

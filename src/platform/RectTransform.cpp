/*
 * Resolves nested interface elements to screen positions and a drawing order. Position and layer
 * are worked out on each call by walking up the parent transforms, so a moved parent shows at
 * once; parents without a RectTransform are skipped.
 */
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

Vector2 RectTransform::screenAnchor() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const auto* parent = t->gameObject().GetComponent<RectTransform>())
      return parent->screenAnchor() + anchoredPosition;
  return anchoredPosition;
}

Rect RectTransform::screenRect() const {
  const Vector3 scale = transform().localScale();
  // A mirrored element has a negative scale; the absolute value keeps its width and height from
  // turning negative, which Rect::Contains relies on.
  const float w = sizeDelta.x * std::abs(scale.x), h = sizeDelta.y * std::abs(scale.y);
  const Vector2 anchor = screenAnchor();
  // With anchor x 960, pivot 0.5 and width 100, the left edge is 910.
  return {anchor.x - pivot.x * w, anchor.y - pivot.y * h, w, h};
}

int RectTransform::drawnLayer() const {
  const RectTransform* top = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const auto* parent = t->gameObject().GetComponent<RectTransform>()) top = parent;
  return top->layer;
}

std::vector<const RectTransform*> DrawingOrder(const World& world) {
  std::vector<const RectTransform*> order;
  for (const RectTransform* rect : world.FindObjectsOfType<RectTransform>()) order.push_back(rect);
  // Stability keeps equal layers in the order the world listed them.
  std::stable_sort(order.begin(), order.end(), [](const RectTransform* a, const RectTransform* b) {
    return a->drawnLayer() < b->drawnLayer();
  });
  return order;
}

}  // namespace engine

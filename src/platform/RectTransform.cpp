/*
 * Finds an element's place on screen by adding up anchored positions through its parent elements,
 * then lays its scaled size around that point.
 */
#include "platform/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace engine {

Vector2 RectTransform::screenAnchor() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const auto* parent = t->gameObject().GetComponent<RectTransform>())
      return parent->screenAnchor() + anchoredPosition;
  return anchoredPosition;
}

Rect RectTransform::screenRect() const {
  const Vector3 scale = transform().localScale();
  // A negative scale mirrors the element; dropping the sign keeps the size positive.
  const float w = sizeDelta.x * std::abs(scale.x), h = sizeDelta.y * std::abs(scale.y);
  const Vector2 anchor = screenAnchor();
  return {anchor.x - pivot.x * w, anchor.y - pivot.y * h, w, h};
}

}  // namespace engine

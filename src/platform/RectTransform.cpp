#include "platform/RectTransform.h"

#include <cmath>

#include "platform/Transform.h"

namespace engine {

Rect RectTransform::screenRect() const {
  const Vector3 scale = transform().localScale();
  const float w = sizeDelta.x * std::abs(scale.x), h = sizeDelta.y * std::abs(scale.y);
  return {anchoredPosition.x - pivot.x * w, anchoredPosition.y - pivot.y * h, w, h};
}

}  // namespace engine

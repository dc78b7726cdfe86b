#pragma once

#include "platform/Component.h"
#include "platform/Rect.h"

namespace engine {

// Where an interface element sits on the 1920x1080 reference screen: its anchor point (the
// point its pivot sits on), its size and its pivot (0..1 within its own rectangle). The anchor
// is an offset from the nearest parent element's anchor point, or from the screen's origin
// (bottom left) when no parent is an element. Only the element's own scale sizes it.
class RectTransform : public Component {
 public:
  Vector2 anchoredPosition{960, 540};
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  // The screen point the pivot sits on.
  Vector2 screenAnchor() const;
  // The element's rectangle on the reference screen, scaled by its object's scale.
  Rect screenRect() const;
};

}  // namespace engine

#pragma once

#include <vector>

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
  // Counts on a top element only (one inside no other element): top elements of a lower layer,
  // with everything inside them, are drawn before those of a higher one.
  int layer = 0;

  // The screen point the pivot sits on.
  Vector2 screenAnchor() const;
  // The element's rectangle on the reference screen, scaled by its object's scale.
  Rect screenRect() const;
  // The layer of the top element this one is inside (its own, when it is one).
  int drawnLayer() const;
};

class World;

// The world's active elements in the order they are drawn, the last on top: by layer, and
// within a layer in creation order.
std::vector<const RectTransform*> DrawingOrder(const World& world);

}  // namespace engine

#pragma once

#include "platform/Math.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace engine

#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// How an object of the world looks: a picture (art/NAME) with its material's colour (alpha
// fades it) and texture offset (scrolls it). A figure stands upright facing left or right; a
// pointer (a picture drawn pointing right) is turned on screen along its object's forward.
// With a ground tile the picture lies flat instead, repeated every `groundTile` world units
// across its object's x-by-z scale; such pictures are drawn under everything, in creation order.
class Renderer : public Component {
 public:
  std::string art;
  Color color = Color::White();
  Vector2 textureOffset;
  bool pointer = false;
  float groundTile = 0;
};

}  // namespace engine

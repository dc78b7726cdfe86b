#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// How an object of the world looks: a picture (art/NAME) with its material's colour (alpha
// fades it) and texture offset (scrolls it).
class Renderer : public Component {
 public:
  std::string art;
  Color color = Color::White();
  Vector2 textureOffset;
};

}  // namespace engine

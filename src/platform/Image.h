#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

// A picture of the interface (art/NAME), tinted by its colour; an empty name draws a plain
// rectangle of the colour (the black page is one).
class Image : public Component {
 public:
  std::string sprite;
  Color color = Color::White();

  void SetSprite(std::string name) { sprite = std::move(name); }
};

}  // namespace engine

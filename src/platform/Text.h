#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A left-to-right text of the interface, drawn as it stands (already shaped text shows right:
// the front end's font has the presentation forms).
class Text : public Component {
 public:
  std::string text;  // UTF-8
  float fontSize = 36;
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;

  void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine

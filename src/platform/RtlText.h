#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Text.h"

namespace engine {

// A right-to-left text of the interface holding Persian in logical order; the front end
// shapes, splits into direction runs, wraps and reorders it when it draws.
class RtlText : public Component {
 public:
  std::string text;  // UTF-8, logical order
  float fontSize = 36;
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Right;
  // Above 0: a text too long for its box is drawn smaller, down to this size, before any of
  // it is cut.
  float minFontSize = 0;

  void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine

#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace engine {

// A pressable interface element. The front end presses it when the pointer goes down and up
// inside its object's RectTransform; tests press it directly.
class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;

  // Raises onClick when the button can be pressed: interactable and active in the scene.
  // Returns whether it was.
  bool Press();
};

}  // namespace engine

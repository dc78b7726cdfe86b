#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {
class Button;
}  // namespace engine

// Its button hides every listed object.
class HideObjectsOnClick : public engine::Component {
 public:
  engine::Ref<engine::Button> exitButton;
  std::vector<engine::Ref<engine::GameObject>> objectsToHide;

 protected:
  void Start() override;
};

#pragma once

#include "platform/Component.h"

namespace engine {
class Button;
}  // namespace engine

// The store's way out: its button closes the "Store" scene opened on top of the game.
class ExitStore : public engine::Component {
 public:
  engine::Ref<engine::Button> exitButton;

 protected:
  void Start() override;
};

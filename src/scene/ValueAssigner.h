#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace engine {
class Button;
}  // namespace engine

// A thing for sale: its buy button pays `value` from the score and then shows, hides or
// destroys the target; without enough score the "Store" scene opens on top.
class ValueAssigner : public engine::Component {
 public:
  enum class ActionType { Show = 0, Hide = 1, Destroy = 2 };

  int32_t value = 0;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::GameObject> targetObject;
  ActionType action = ActionType::Show;

  void OnBuyButtonClicked();

 protected:
  void Start() override;

 private:
  void PerformAction();
};

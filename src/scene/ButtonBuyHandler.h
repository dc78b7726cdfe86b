#pragma once

#include "platform/Component.h"

namespace engine {
class Button;
}  // namespace engine

// A buy button that can be pressed exactly while it is shown; pressing it opens `Buys`.
class ButtonBuyHandler : public engine::Component {
 public:
  engine::Ref<engine::Button> ButtonBuy;
  engine::Ref<engine::GameObject> Buys;

 protected:
  void Start() override;
  void Update() override;
};

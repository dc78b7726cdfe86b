#pragma once

#include "platform/Component.h"

// Logs "ButtonTalk clicked!" when the button on its object is pressed.
class ButtonClickHandler : public engine::Component {
 protected:
  void Start() override;
};

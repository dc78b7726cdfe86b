#pragma once

#include "platform/Component.h"

// Tapping its object destroys it.
class DialogDestroy : public engine::Component {
 protected:
  void OnTapped() override;
};

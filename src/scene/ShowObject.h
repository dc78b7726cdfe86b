#pragma once

#include <vector>

#include "platform/Component.h"

// Tapping its object shows every target.
class ShowObject : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> targetObjects;

 protected:
  void OnTapped() override;
};

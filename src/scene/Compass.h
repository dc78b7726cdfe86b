#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

// A needle that turns toward the first target still in the scene, going round the list.
class Compass : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::Ref<engine::GameObject> player;
  float rotationSpeed = 1;
  int32_t currentTargetIndex = 0;

 protected:
  void Update() override;
};

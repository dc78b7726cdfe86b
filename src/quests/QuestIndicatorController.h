#pragma once

#include "platform/Component.h"

// A pointer that turns about its own forward axis toward the current quest place.
class QuestIndicatorController : public engine::Component {
 public:
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> targetPoint;
  float rotationSpeed = 5;
  float fixedX = 0;
  float fixedY = 0;

 protected:
  void Start() override;
  void LateUpdate() override;
};

#pragma once

#include "platform/Component.h"

// The arrow that turns in the ground plane toward the work place's current point.
class GameplayArrowController : public engine::Component {
 public:
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> targetPoint;
  float rotationSpeed = 0;
  float fixedX = 0;

 protected:
  void Start() override;
  void Update() override;
};

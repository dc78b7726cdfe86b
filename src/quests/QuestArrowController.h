#pragma once

#include "platform/Component.h"

// The arrow above an avatar that turns in the ground plane toward the current quest place.
class QuestArrowController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> questObj;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> targetPoint;
  float rotationSpeed = 0;
  float fixedX = 0;

 protected:
  void Start() override;
  void Update() override;
};

#pragma once

#include "platform/Component.h"

// The town camera: follows the avatar from the offset it had at start, and snaps to the
// lantern-carrying avatar whenever that one is in the scene.
class CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playerNormal;
  engine::Ref<engine::GameObject> playerFanoos;
  float smoothSpeed = 0.125f;
  engine::Ref<engine::GameObject> currentTarget;
  float originalOffset_x = 0;
  float originalOffset_y = 0;
  float originalOffset_z = 0;

  void SnapToTarget(engine::Ref<engine::GameObject> newTarget);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void CheckTarget();
  engine::Vector3 Offset() const;
};

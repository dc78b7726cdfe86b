#pragma once

#include "platform/Component.h"

// A follower camera that keeps a little ahead of the player in the direction it faces.
class CameraFollowing : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;
  float smoothTime = 0.3f;
  float offset_x = 0;
  float offset_y = 1;
  float offset_z = -10;
  float lookAheadDistance = 3;
  float stopThreshold = 0.1f;
  float velocity_x = 0;
  float velocity_y = 0;
  float velocity_z = 0;

 protected:
  void LateUpdate() override;
};

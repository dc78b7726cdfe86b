#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

// The haunted scenes' camera: held at `offset` from its target every late frame, unsmoothed.
class Aal_CameraFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset;

 protected:
  void LateUpdate() override;
};

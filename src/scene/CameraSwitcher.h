#pragma once

#include "platform/Component.h"

namespace engine {
class Camera;
}

// A zone that makes its camera the only one when the player walks in.
class CameraSwitcher : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

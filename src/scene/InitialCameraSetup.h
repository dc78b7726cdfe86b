#pragma once

#include "platform/Component.h"

namespace engine {
class Camera;
}

// Chooses the scene's camera at start; the town controller switches it off and on around
// side scenes.
class InitialCameraSetup : public engine::Component {
 public:
  engine::Ref<engine::Camera> initialCamera;

 protected:
  void Start() override;
};

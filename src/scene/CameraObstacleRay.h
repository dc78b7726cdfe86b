#pragma once

#include <vector>

#include "platform/Component.h"

class FadableObstacle;
namespace engine {
class Collider;
}

// Goes on the town camera: every late frame it casts a ray from the camera to the avatar, and
// the fadable obstacles it passes through fade out until they stop blocking the view.
class CameraObstacleRay : public engine::Component {
 public:
  // The figure kept in view; when empty, the target of this camera's CameraFollow.
  engine::Ref<engine::GameObject> target;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::GameObject* ViewTarget() const;

  struct Obstacle {
    engine::Ref<FadableObstacle> fadable;
    std::vector<engine::Ref<engine::Collider>> colliders;
  };
  std::vector<Obstacle> obstacles;
};

#pragma once

#include "platform/Component.h"

namespace engine {

// Makes its object a mover: the physics moves it by `velocity` on every fixed step, pushes its
// solid colliders out of blockers, and lets its colliders meet triggers. There is no gravity,
// mass or bouncing; figures are moved by the game and only kept out of walls.
class Rigidbody : public Component {
 public:
  Vector3 velocity;  // world units per second

  // Places the object at once; blockers push it out at the next fixed step.
  void MovePosition(Vector3 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  size_t physicsSlot_ = 0;  // index in the physics' list while active
};

}  // namespace engine

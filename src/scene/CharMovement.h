#pragma once

#include "platform/Component.h"

namespace engine {
class Animator;
class FloatingJoystick;
class Rigidbody;
}  // namespace engine

// A plainer joystick mover than the avatar's: walks or runs by how far the stick is pushed,
// faces its way, and stops for half a second on touching an "Obstacle".
class CharMovement : public engine::Component {
 public:
  static constexpr double kCollisionSeconds = 0.5;

  float walkSpeed = 3;
  float runSpeed = 6;
  engine::Ref<engine::FloatingJoystick> joystick;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Animator> animator;
  bool isColliding = false;

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetGait(bool walk, bool run);

  int contact_ = 0;  // bumps the current collision; a stale clearing is ignored
};

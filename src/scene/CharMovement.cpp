/*
 * FixedUpdate turns the stick into a gait, a move and a facing. The trigger handlers share
 * isColliding with it: while that is set, the figure stands idle whatever the stick says.
 */
#include "scene/CharMovement.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/FloatingJoystick.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace {

constexpr float kDeadZone = 0.01f;

bool IsObstacle(const engine::Collider& other) {
  return other.gameObject().tag == "Obstacle";
}

}  // namespace

void CharMovement::SetGait(bool walk, bool run) {
  if (!animator) return;
  animator->SetBool("walk", walk);
  animator->SetBool("run", run);
}

void CharMovement::FixedUpdate() {
  const engine::Vector2 stick = joystick ? joystick->Direction() : engine::Vector2{};
  const engine::Vector3 input{stick.x, 0, stick.y};
  if (isColliding || input.Magnitude() < kDeadZone) {
    SetGait(false, false);
    return;
  }
  const float x = std::abs(stick.x), y = std::abs(stick.y);
  // One axis past 0.9 runs, or both past 0.5 for diagonals: (0.95, 0) and (0.6, 0.6) run, (0.8,
  // 0.3) walks.
  const bool run = x > 0.9f || y > 0.9f || (x > 0.5f && y > 0.5f);
  SetGait(!run, run);
  // Normalized, so the push picks the gait but does not scale the speed within it.
  const engine::Vector3 direction = input.Normalized();
  const float speed = run ? runSpeed : walkSpeed;
  if (rb) rb->MovePosition(transform().position() + direction * (speed * world().deltaTime()));
  transform().SetRotation(engine::Quaternion::Euler(0, stick.x >= 0 ? 0 : 180, 0));
}

void CharMovement::OnTriggerEnter(engine::Collider& other) {
  if (!IsObstacle(other)) return;
  isColliding = true;
  // Each touch takes a new number, so an older timer cannot end a newer stop. With touches at 0
  // and 0.3 s, the timer at 0.5 does nothing and the one at 0.8 clears the flag.
  const int contact = ++contact_;
  Invoke(
      [self = engine::Ref<CharMovement>(this), contact] {
        if (self && self->contact_ == contact) self->isColliding = false;
      },
      kCollisionSeconds);
}

void CharMovement::OnTriggerExit(engine::Collider& other) {
  if (IsObstacle(other)) isColliding = false;
}

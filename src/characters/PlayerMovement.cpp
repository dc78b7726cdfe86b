/*
 * Turns the joystick's push into motion, animation and footsteps. Each physics step reads the
 * stick, picks the gait flags and the animator's state, then the speed, and moves the object.
 * PlayFootstepSound is called from outside and depends on the gait flags that the last physics
 * step left behind.
 */
#include "characters/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "dialogue/Vorra_DialogueManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace {

constexpr float kRunningPitch = 1.2f;

bool WalkingMonologue() {
  return Vorra_DialogueManager::Instance &&
         Vorra_DialogueManager::Instance->isWalkingDialogueActive;
}

}  // namespace

void PlayerMovement::FixedUpdate() {
  if (!canMove) return;
  const float h = joystick ? joystick->Horizontal() : 0;
  const float v = joystick ? joystick->Vertical() : 0;
  const engine::Vector3 direction = engine::Vector3{h, 0, v}.Normalized();
  // For h = 0.3 and v = 0.4 the push is 0.5 and direction is (0.6, 0, 0.8), so the push selects a
  // speed but does not scale it.
  joyStickIntensity = std::sqrt(h * h + v * v);
  if (animator) animator->SetFloat("speed", joyStickIntensity);
  ChooseGait(joyStickIntensity, direction);
  // The speed has its own threshold, apart from the animation's.
  if (joyStickIntensity == 0)
    currentSpeed = 0;
  else
    currentSpeed = joyStickIntensity <= startRunningAmount ? walk : run;
  Face(direction);
  transform().Translate(direction * (currentSpeed * world().fixedDeltaTime()));
  Face(direction);
}

void PlayerMovement::ChooseGait(float intensity, engine::Vector3 direction) {
  if (WalkingMonologue()) {
    // The monologue never shows the run, yet the avatar counts as walking even at rest.
    if (animator) {
      // direction has unit length under a real push, so 0.01 only tells that from rest.
      animator->SetBool("walk", direction.SqrMagnitude() > 0.01f);
      animator->SetBool("run", false);
    }
    isRunning = false;
    isWalking = true;
  } else if (intensity > runSpeed) {
    SetGait(true, false);
  } else if (intensity > walkSpeed) {
    SetGait(false, true);
  } else {
    SetGait(false, false);
  }
}

void PlayerMovement::SetGait(bool running, bool walking) {
  if (animator) {
    animator->SetBool("run", running);
    animator->SetBool("walk", walking);
  }
  isRunning = running;
  isWalking = walking;
}

// With no sideways push the avatar keeps its last facing.
void PlayerMovement::Face(engine::Vector3 direction) {
  if (direction.x > 0)
    transform().SetLocalRotation(engine::Quaternion::Identity());
  else if (direction.x < 0)
    transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
}

// Leaves isRunning and isWalking as they are; the next physics step with canMove set chooses them
// anew.
void PlayerMovement::StopMovement() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->velocity = engine::Vector3::Zero();
  if (animator) {
    animator->SetBool("run", false);
    animator->SetBool("walk", false);
  }
}

void PlayerMovement::PlayFootstepSound() {
  if (!isWalking && !isRunning) {
    // A zero timer makes the first step sound on the first tick after setting off.
    footstepTimer = 0;
    return;
  }
  const float interval = isRunning ? runFootstepInterval : walkFootstepInterval;
  // Changing from walk to run with 0.7 s left cuts the wait to the running interval, 0.4 by
  // default.
  footstepTimer = std::min(footstepTimer, interval);
  footstepTimer -= world().deltaTime();
  if (footstepTimer > 0) return;
  if (footsteps_AS) {
    footsteps_AS->pitch = isRunning ? kRunningPitch : 1.0f;
    if (footstepClip) footsteps_AS->PlayOneShot(footstepClip);
  }
  footstepTimer = interval;
}

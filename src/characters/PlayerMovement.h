#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Animator;
class AudioSource;
class FloatingJoystick;
}  // namespace engine
class QuestArrowController;

// The avatar under the on-screen joystick. The joystick's push picks the animation and, by
// a separate threshold, the speed, so the avatar may run with the walk animation showing.
class PlayerMovement : public engine::Component {
 public:
  bool canMove = true;
  bool isRunning = false;
  bool isWalking = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<QuestArrowController> questArrowController;
  engine::Ref<engine::FloatingJoystick> joystick;
  // Thresholds of the joystick's push (0 to 1), not speeds.
  float walkSpeed = 0;
  float runSpeed = 0;
  float startRunningAmount = 0;
  // Speeds in world units per second.
  float walk = 0;
  float run = 0;
  float runWhileDialogue = 0;
  float defaultSpeedAfterWalking = 0;
  engine::Ref<engine::AudioSource> footsteps_AS;
  engine::AudioClipPtr footstepClip;
  float walkFootstepInterval = 0.75f;
  float runFootstepInterval = 0.4f;

  void StopMovement();
  void PlayFootstepSound();

 protected:
  void FixedUpdate() override;

 private:
  void ChooseGait(float intensity, engine::Vector3 direction);
  void SetGait(bool running, bool walking);
  void Face(engine::Vector3 direction);

  float currentSpeed = 0;
  float joyStickIntensity = 0;
  float footstepTimer = 0;
};

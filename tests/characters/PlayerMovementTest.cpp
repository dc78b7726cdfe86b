/*
 * Checks how the avatar answers the joystick: its speed, facing, animation values, gait flags and
 * footsteps. The Avatar fixture sends pointer events to a real joystick and steps the world, so a
 * push goes through input, stick and movement as in play. Animation and speed have separate
 * thresholds, and the tests set each apart from the other. Two tests take the avatar out of its
 * usual handling, by locking it and by a walking monologue, to see which values then stay or
 * change.
 */
#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using engine::Vector3;

namespace {

// A frame of one physics step makes the distance covered in a push simply speed x kStep.
constexpr float kStep = engine::World::kFixedDeltaTime;

// The avatar under a joystick whose full push is 128 pixels, with thresholds that the pushes
// below hit exactly: walk animation above 0.25, run animation above 0.75, running speed
// above 0.5. Walking speed 2, running speed 6.
struct Avatar {
  Avatar() {
    joystick.handleRange = 128;
    movement.animator = &animator;
    movement.joystick = &joystick;
    movement.walkSpeed = 0.25f;
    movement.runSpeed = 0.75f;
    movement.startRunningAmount = 0.5f;
    movement.walk = 2;
    movement.run = 6;
    // The manager sits on an inactive object and is made the Instance by hand, so the movement can
    // read its flag while the dialogue itself does not run.
    dialogue.SetActive(false);
    Vorra_DialogueManager::Instance = &dialogue.AddComponent<Vorra_DialogueManager>();
  }
  // Instance is global, and the next test must not find a manager whose world is gone.
  ~Avatar() { Vorra_DialogueManager::Instance = nullptr; }

  // Holds the stick pushed by (h, v) in units of a full push, for one frame (by default one
  // physics step long).
  void Push(float h, float v, double frame = kStep) {
    const engine::Vector2 base{400, 500};
    // The first push presses the pointer at the stick's centre, and later ones only move it, so
    // the stick stays held between pushes until Release.
    if (!t.world.input().GetPointer()) t.world.input().PointerDown(base);
    t.world.input().PointerMove({base.x + h * 128, base.y + v * 128});
    t.Step(1, frame);
  }
  void Release() {
    t.world.input().PointerUp({});
    t.Step(1, kStep);
  }
  Vector3 position() const { return avatar.transform().position(); }
  float yaw() const { return avatar.transform().localRotation().EulerAngles().y; }
  bool Anim(const char* name) const { return animator.GetBool(name); }

  // Declared first, because the references below create their objects in this world.
  TestWorld t;
  engine::GameObject& dialogue = t.world.CreateObject("DialogueManager");
  engine::FloatingJoystick& joystick =
      t.world.CreateObject("Joystick").AddComponent<engine::FloatingJoystick>();
  engine::GameObject& avatar = t.world.CreateObject("Player");
  engine::Animator& animator = avatar.AddComponent<engine::Animator>();
  PlayerMovement& movement = avatar.AddComponent<PlayerMovement>();
};

struct GaitCase {
  float push;
  bool walkAnim, runAnim;
  float speed;
};

}  // namespace

TEST(PlayerMovement, AnimationAndSpeedFollowTheirOwnThresholds) {
  // A push equal to a threshold doesn't pass it: 0.25 shows no walk, 0.5 still moves at 2 and 0.75
  // still walks. Between 0.5 and 0.75 the avatar moves at running speed with the walk animation,
  // and even 0.125 moves at the full walking speed of 2.
  for (const GaitCase& c : {GaitCase{0.125f, false, false, 2}, GaitCase{0.25f, false, false, 2},
                            GaitCase{0.375f, true, false, 2}, GaitCase{0.5f, true, false, 2},
                            GaitCase{0.625f, true, false, 6}, GaitCase{0.75f, true, false, 6},
                            GaitCase{0.875f, false, true, 6}}) {
    SCOPED_TRACE(c.push);
    Avatar a;
    a.Push(c.push, 0);
    EXPECT_EQ(a.Anim("walk"), c.walkAnim);
    EXPECT_EQ(a.Anim("run"), c.runAnim);
    EXPECT_EQ(a.movement.isWalking, c.walkAnim);
    EXPECT_EQ(a.movement.isRunning, c.runAnim);
    EXPECT_FLOAT_EQ(a.animator.GetFloat("speed"), c.push);
    EXPECT_NEAR(a.position().x, c.speed * kStep, 1e-5);
  }
}

TEST(PlayerMovement, StickStraightUpMovesAlongZAndKeepsTheFacing) {
  Avatar a;
  a.Push(-1, 0);
  EXPECT_NEAR(a.yaw(), 180, 1e-3);
  EXPECT_NEAR(a.position().x, -6 * kStep, 1e-5);
  const Vector3 before = a.position();
  // With no sideways part in the push there is no side to face, so the 180 from the push to the
  // left stays.
  a.Push(0, 1);
  EXPECT_NEAR(a.yaw(), 180, 1e-3);
  EXPECT_NEAR(a.position().z - before.z, 6 * kStep, 1e-5);
  EXPECT_FLOAT_EQ(a.position().x, before.x);
  a.Push(0.5f, 0.5f);  // a diagonal moves along the unit direction and faces right
  EXPECT_NEAR(a.yaw(), 0, 1e-3);
  EXPECT_FLOAT_EQ(a.position().y, 0);
}

TEST(PlayerMovement, ReleasedStickStandsStillAndClearsTheGait) {
  Avatar a;
  a.Push(1, 0);
  const Vector3 before = a.position();
  a.Release();
  EXPECT_EQ(a.position(), before);
  EXPECT_FALSE(a.Anim("run"));
  EXPECT_FALSE(a.movement.isRunning);
  EXPECT_FLOAT_EQ(a.animator.GetFloat("speed"), 0);
}

TEST(PlayerMovement, LockedAvatarStaysAndItsAnimatorKeepsTheLastValues) {
  Avatar a;
  a.Push(1, 0);
  a.movement.canMove = false;
  const Vector3 before = a.position();
  // Unlocked, a push of 0.375 would set walk, clear run and put speed at 0.375. The old values
  // below therefore show that the locked avatar leaves its animator alone.
  a.Push(0.375f, 0);
  a.Push(0.375f, 0);
  EXPECT_EQ(a.position(), before);
  EXPECT_TRUE(a.Anim("run"));
  EXPECT_FALSE(a.Anim("walk"));
  EXPECT_FLOAT_EQ(a.animator.GetFloat("speed"), 1);
  EXPECT_TRUE(a.movement.isRunning);
}

TEST(PlayerMovement, WalkingMonologueNeverRunsButStillMovesAtRunningSpeed) {
  Avatar a;
  Vorra_DialogueManager::Instance->isWalkingDialogueActive = true;
  a.Push(1, 0);
  EXPECT_TRUE(a.Anim("walk"));
  EXPECT_FALSE(a.Anim("run"));
  EXPECT_TRUE(a.movement.isWalking);
  EXPECT_FALSE(a.movement.isRunning);
  // The monologue changes the animation and the flags only; a full push still covers 6 units per
  // second.
  EXPECT_NEAR(a.position().x, 6 * kStep, 1e-5);
  const Vector3 before = a.position();
  a.Release();
  EXPECT_FALSE(a.Anim("walk"));
  EXPECT_FALSE(a.Anim("run"));
  EXPECT_TRUE(a.movement.isWalking);  // walking even at rest
  EXPECT_EQ(a.position(), before);
}

TEST(PlayerMovement, StopMovementNeedsARigidBody) {
  Avatar a;
  a.Push(1, 0);
  a.movement.StopMovement();
  // Without a body the call changes nothing, so the run animation is still on.
  EXPECT_TRUE(a.Anim("run"));
  auto& body = a.avatar.AddComponent<engine::Rigidbody>();
  body.velocity = {3, 0, 0};
  a.movement.StopMovement();
  EXPECT_EQ(body.velocity, Vector3::Zero());
  EXPECT_FALSE(a.Anim("run"));
  EXPECT_FALSE(a.Anim("walk"));
  // StopMovement clears the velocity and the two animations but not these flags or the speed
  // value, which stay until a physics step sets them again.
  EXPECT_TRUE(a.movement.isRunning);  // the flags describe the last physics step
  EXPECT_FLOAT_EQ(a.animator.GetFloat("speed"), 1);
}

// Intervals and ticks that binary floats hold exactly, so "run down to zero" is exact too.
TEST(PlayerMovement, FootstepsSoundAtOnceThenWhenTheGaitsTimerRunsOut) {
  Avatar a;
  auto& source = a.avatar.AddComponent<engine::AudioSource>();
  a.movement.footsteps_AS = &source;
  a.movement.footstepClip = engine::MakeClip("step", 0.1);
  a.movement.walkFootstepInterval = 0.75f;
  a.movement.runFootstepInterval = 0.375f;
  auto soundedTicks = [&](float push, int ticks) {
    std::vector<int> sounded;
    for (int tick = 0; tick < ticks; ++tick) {
      a.Push(push, 0, 0.0625);
      // Counted after the frame and just before the call, so only a sound started by
      // PlayFootstepSound itself marks the tick.
      const size_t before = a.t.audio.started().size();
      a.movement.PlayFootstepSound();
      if (a.t.audio.started().size() > before) sounded.push_back(tick);
    }
    return sounded;
  };
  // A tick is 0.0625 s, so the walking interval of 0.75 lasts 12 ticks: a step at tick 0 and the
  // next at tick 12.
  EXPECT_EQ(soundedTicks(0.375f, 14), (std::vector<int>{0, 12}));
  EXPECT_EQ(source.pitch, 1.0f);
  // Breaking into a run lowers the one remaining walking wait to the running interval.
  EXPECT_EQ(soundedTicks(1, 8), (std::vector<int>{5}));
  EXPECT_EQ(source.pitch, 1.2f);
  a.Release();
  // The running timer still has 0.25 left here, so without this call at rest the next tick would
  // be silent.
  a.movement.PlayFootstepSound();  // standing still: the next step sounds at once
  EXPECT_EQ(soundedTicks(1, 1), (std::vector<int>{0}));
}

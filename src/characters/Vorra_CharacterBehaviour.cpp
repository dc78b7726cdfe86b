/*
 * Builds story characters from templates and makes them trail a target. While following is on,
 * each frame compares the distance to the target with the slack, takes the gait from the avatar's
 * flags, moves by speed or runSpeed, and turns to the target. The gait comes from GameManager's
 * player, whatever object followTarget names.
 */
#include "characters/Vorra_CharacterBehaviour.h"

#include "characters/CharacterTemplate.h"
#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

namespace {

enum class Gait { Idle, Walking, Running };

// The ordinary avatar's gait in its last physics step.
Gait PlayerGait() {
  const PlayerMovement* player =
      GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
  // Without a player, followers stay where they are.
  if (!player) return Gait::Idle;
  if (player->isWalking) return Gait::Walking;
  return player->isRunning ? Gait::Running : Gait::Idle;
}

}  // namespace

void Vorra_CharacterBehaviour::SetWalk(bool walking) {
  if (animator) animator->SetBool("walk", walking);
}

void Vorra_CharacterBehaviour::SetGait(bool walking, bool running) {
  if (!animator) return;
  animator->SetBool("walk", walking);
  animator->SetBool("run", running);
}

void Vorra_CharacterBehaviour::Update() {
  if (isFollowing && followTarget) Follow(*followTarget);
}

// Closes a fixed share of the gap to a point kFollowGap from the player each frame, at the
// player's gait, and turns toward the player.
void Vorra_CharacterBehaviour::Follow(const engine::GameObject& target) {
  const engine::Vector3 to = target.transform().position();
  const engine::Vector3 at = transform().position();
  // Steps shrink as the gap nears 20, so a follower already counts as arrived at 20.4.
  if (engine::Vector3::Distance(at, to) <= kFollowSlack) {
    SetGait(false, false);
    return;
  }
  const Gait gait = PlayerGait();
  SetGait(gait == Gait::Walking, gait == Gait::Running);
  if (gait != Gait::Idle) {
    const engine::Vector3 goal = to + (at - to).Normalized() * kFollowGap;
    const float rate = gait == Gait::Walking ? speed : runSpeed;
    // At rate 5 and a 0.02 s frame t is 0.1: from 30 away the goal is 10 off, so the follower
    // moves 1. The clamp keeps a long frame from overshooting.
    const float t = engine::Clamp01(rate * world().deltaTime());
    transform().SetPosition(at + (goal - at) * t);
  }
  // Done even when the avatar stands still, so a follower waiting beyond the slack keeps facing
  // its target.
  FaceToward(target);
}

void Vorra_CharacterBehaviour::FaceToward(const engine::GameObject& target) {
  const bool left = target.transform().position().x < transform().position().x;
  transform().SetRotation(engine::Quaternion::Euler(0, left ? -180.0f : 0.0f, 0));
}

engine::Prefab Vorra_CharacterBehaviour::FromTemplate(const CharacterTemplate& figure) {
  // Only the pointer is captured, so the template must outlive every use of the returned prefab.
  const CharacterTemplate* source = &figure;
  return {figure.id, [source](engine::GameObject& go) {
            go.AddComponent<engine::Renderer>().art = source->art;
            go.AddComponent<engine::Rigidbody>();
            go.AddComponent<engine::SphereCollider>().radius = kBodyRadius;
            auto& animator = go.AddComponent<engine::Animator>();
            auto& character = go.AddComponent<Vorra_CharacterBehaviour>();
            character.speed = source->speed;
            character.runSpeed = source->runSpeed;
            character.betweenSpawnSpeed = source->betweenSpawnSpeed;
            character.animator = &animator;
          }};
}

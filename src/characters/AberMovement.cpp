/*
 * Moves a figure by adding two independent motions. Update carries a base point along the path and
 * flips the target at each end, while an endless sequence begun in Start swings a sideways offset.
 * The figure's position is the base plus that offset along a fixed axis, so the sway never affects
 * the arrival test.
 */
#include "characters/AberMovement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "characters/PasserByTemplate.h"
#include "platform/Animator.h"
#include "platform/Renderer.h"
#include "platform/World.h"

namespace {

constexpr float kTiny = 0.00001f;

engine::Vector3 UnitOrZero(engine::Vector3 v) {
  const float length = v.Magnitude();
  return length > kTiny ? v * (1 / length) : engine::Vector3{};
}

}  // namespace

engine::Prefab AberMovement::FromTemplate(const PasserByTemplate& passerBy) {
  // The prefab keeps a pointer to the template, not a copy, so the template must outlive every use
  // of the prefab.
  return {passerBy.id, [t = &passerBy](engine::GameObject& go) {
            go.AddComponent<engine::Renderer>().art = t->art;
            AberMovement& movement = go.AddComponent<AberMovement>();
            movement.spawnPoint = t->spawnPoint;
            movement.endPoint = t->endPoint;
            movement.animator = &go.AddComponent<engine::Animator>();
            movement.speed = t->speed;
            movement.defaultRotationY = t->defaultRotationY;
            movement.lateralDistance = t->lateralDistance;
            movement.lateralMoveDuration = t->lateralMoveDuration;
          }};
}

void AberMovement::Start() {
  basePosition_ = spawnPoint;
  transform().SetPosition(basePosition_);
  const engine::Vector3 dir = UnitOrZero(endPoint - spawnPoint);
  // The cross product with up gives a level axis at right angles to the path. It is zero when the
  // two points coincide or lie straight above each other, and then there is no sway.
  lateralAxis_ = UnitOrZero(engine::Vector3::Cross(engine::Vector3::Up(), dir));
  StartSequence(Sway());
}

void AberMovement::Update() {
  const engine::Vector3 target = movingToEnd_ ? endPoint : spawnPoint;
  basePosition_ = engine::Vector3::MoveTowards(basePosition_, target, speed * world().deltaTime());
  if (animator) animator->SetBool("walk", true);
  if (engine::Vector3::Distance(basePosition_, target) < kArrival) {
    movingToEnd_ = !movingToEnd_;
    TurnBack();
  }
  transform().SetPosition(basePosition_ + lateralAxis_ * lateralOffset_);
}

void AberMovement::TurnBack() {
  const float yaw = transform().eulerAngles().y;
  // The yaw is read back from a rotation and may be slightly off 180, hence the tolerance of about
  // 0.00018 degrees. Any other yaw turns to 180 first, and after that the turns alternate between
  // 0 and 180.
  const bool facingBack = std::abs(yaw - 180) <= 1e-6f * std::max(std::abs(yaw), 180.0f);
  transform().SetRotation(engine::Quaternion::Euler(0, facingBack ? 0 : 180, 0));
}

engine::Sequence AberMovement::Sway() {
  for (;;) {
    // One round goes out, back to the middle, to the other side and back, four legs in all; with
    // the default 0.3 seconds a leg it lasts about 1.2 seconds. The goals are rebuilt each round,
    // so a changed distance applies from the next one.
    const std::array<float, 4> goals{lateralDistance, 0, -lateralDistance, 0};
    for (const float goal : goals) co_await MoveLateral(goal);
  }
}

engine::Sequence AberMovement::MoveLateral(float goal) {
  const float start = lateralOffset_;
  // The frame that set an offset is the one counted, not the next one, so uneven frames
  // keep the sway's pace.
  for (float elapsed = 0; elapsed < lateralMoveDuration;) {
    lateralOffset_ = start + (goal - start) * std::clamp(elapsed / lateralMoveDuration, 0.f, 1.f);
    elapsed += world().deltaTime();
    co_await engine::NextFrame();
  }
  // The loop ends without applying the full fraction, so the goal is set here exactly and errors
  // do not add up from leg to leg.
  lateralOffset_ = goal;
  // A sway without duration still gives the frame back, so the endless sway cannot hang.
  if (lateralMoveDuration <= 0) co_await engine::NextFrame();
}

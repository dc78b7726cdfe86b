#include "quests/ArrowTurn.h"

#include "platform/Transform.h"

namespace {

// Closer than this the direction to the target is not worth following.
constexpr float kMinPlanarDistanceSquared = 0.0001f;

}  // namespace

void TurnArrowToward(engine::Transform& arrow, const engine::Transform& player,
                     const engine::Transform& target, float rate, float dt, float fixedX) {
  const engine::Vector3 from = player.position();
  const engine::Vector3 to = target.position();
  const engine::Vector3 planar{to.x - from.x, 0, to.z - from.z};
  if (planar.SqrMagnitude() < kMinPlanarDistanceSquared) return;

  const engine::Quaternion aim = engine::Quaternion::LookRotation(planar);
  const float step = rate * dt;
  arrow.SetRotation(engine::Quaternion::Slerp(arrow.rotation(), aim, step));
  // A second turn toward the aim, keeping only its yaw and roll: the pitch stays pinned.
  const engine::Vector3 turned =
      engine::Quaternion::Slerp(arrow.rotation(), aim, step).EulerAngles();
  arrow.SetEulerAngles({fixedX, turned.y, turned.z});
}

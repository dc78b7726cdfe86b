/*
 * Keeps an index into the targets and holds it while that target is active, turning the needle a
 * little toward it each update.
 */
#include "scene/Compass.h"

#include "platform/World.h"

void Compass::Update() {
  if (targets.empty() || !player) return;
  const int32_t count = static_cast<int32_t>(targets.size());
  // An index left outside a shortened list starts the round again.
  if (currentTargetIndex < 0 || currentTargetIndex >= count) currentTargetIndex = 0;
  const engine::Ref<engine::GameObject>& target = targets[currentTargetIndex];
  // Moves on by one entry per update, wrapping at the end (index 2 of 3 goes to 0), so a fully
  // hidden list leaves the needle still.
  if (!target || !target->activeInHierarchy()) {
    currentTargetIndex = (currentTargetIndex + 1) % count;
    return;
  }
  const engine::Vector3 from = player->transform().position();
  const engine::Vector3 to = target->transform().position();
  // Height is dropped so the needle turns level.
  const engine::Quaternion aim =
      engine::Quaternion::LookRotation({to.x - from.x, 0, to.z - from.z});
  const engine::Quaternion turned =
      engine::Quaternion::Slerp(transform().rotation(), aim, world().deltaTime() * rotationSpeed);
  transform().SetRotation(engine::Quaternion::Euler(0, turned.EulerAngles().y, 0));
}

#include "quests/QuestArrowController.h"

#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

// Closer than this the direction to the quest place is not worth following.
constexpr float kMinPlanarDistanceSquared = 0.0001f;

engine::Transform* CurrentQuestPlace() {
  const New_QuestManager* manager = New_QuestManager::Instance;
  if (!manager || !manager->currentQuestTrigger) return nullptr;
  return &manager->currentQuestTrigger->transform();
}

}  // namespace

void QuestArrowController::Start() {
  fixedX = transform().eulerAngles().x;
}

void QuestArrowController::Update() {
  if (!questObj || !questObj->activeInHierarchy()) return;
  targetPoint = CurrentQuestPlace();
  if (!player || !targetPoint) return;
  const engine::Vector3 from = player->position();
  const engine::Vector3 to = targetPoint->position();
  const engine::Vector3 planar{to.x - from.x, 0, to.z - from.z};
  if (planar.SqrMagnitude() < kMinPlanarDistanceSquared) return;

  const engine::Quaternion aim = engine::Quaternion::LookRotation(planar);
  const float step = rotationSpeed * world().deltaTime();
  transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), aim, step));
  // A second turn toward the aim, keeping only its yaw and roll: the pitch stays pinned.
  const engine::Vector3 turned =
      engine::Quaternion::Slerp(transform().rotation(), aim, step).EulerAngles();
  transform().SetEulerAngles({fixedX, turned.y, turned.z});
}

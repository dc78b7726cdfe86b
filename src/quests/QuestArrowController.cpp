/*
 * Turns the arrow toward the current quest place on each update while its quest object is active,
 * keeping the x angle it had at the start.
 */
#include "quests/QuestArrowController.h"

#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/ArrowTurn.h"
#include "quests/New_QuestManager.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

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
  // Looked up again on each pass, so the arrow follows when the manager's trigger changes.
  targetPoint = CurrentQuestPlace();
  if (!player || !targetPoint) return;
  TurnArrowToward(transform(), *player, *targetPoint, rotationSpeed, world().deltaTime(), fixedX);
}

/*
 * Shows the quest's button when the player enters the trigger and hides the buttons on leaving;
 * other colliders, or an absent quest manager, change nothing.
 */
#include "quests/Quest_TriggerPlace.h"

#include "platform/Collider.h"
#include "quests/New_QuestManager.h"

void Quest_TriggerPlace::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag) || !New_QuestManager::Instance) return;
  New_QuestManager::Instance->ActivateCurrentQuestButton();
}

void Quest_TriggerPlace::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag) || !New_QuestManager::Instance) return;
  New_QuestManager::Instance->DeactivateActivateButtons();
}

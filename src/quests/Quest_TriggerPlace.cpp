/*
 * Counts the player-tagged colliders inside the trigger and tells the quest manager of each entry
 * and exit.
 */
#include "quests/Quest_TriggerPlace.h"

#include "platform/Collider.h"
#include "quests/New_QuestManager.h"

void Quest_TriggerPlace::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  ++playersInside_;
  if (!New_QuestManager::Instance) return;
  New_QuestManager::Instance->ActivateCurrentQuestButton();
}

void Quest_TriggerPlace::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  // Held at zero, so an exit without a counted entry cannot make it negative.
  if (playersInside_ > 0) --playersInside_;
  if (!New_QuestManager::Instance) return;
  New_QuestManager::Instance->DeactivateActivateButtons();
}

/*
 * Notes the quest index each time a label is enabled and, from then on, compares it every update,
 * switching the label off once the index differs.
 */
#include "quests/TutorialLabel.h"

#include "platform/World.h"
#include "quests/New_QuestManager.h"

namespace {

// Without a quest manager the index reads as 0.
int32_t CurrentQuestIndex() {
  return New_QuestManager::Instance ? New_QuestManager::Instance->currentQuestIndex() : 0;
}

}  // namespace

void TutorialLabel::OnEnable() {
  shownAt_ = CurrentQuestIndex();
  for (TutorialLabel* other : world().FindObjectsOfType<TutorialLabel>())
    if (other != this) other->gameObject().SetActive(false);
}

void TutorialLabel::Update() {
  if (CurrentQuestIndex() != shownAt_) gameObject().SetActive(false);
}

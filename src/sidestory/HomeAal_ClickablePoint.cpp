/*
 * Advances the quest before starting the walk, because the dialogues on arrival are taken from the
 * current quest.
 */
#include "sidestory/HomeAal_ClickablePoint.h"

#include "quests/New_QuestManager.h"
#include "sidestory/Aal_HomeManager.h"

void HomeAal_ClickablePoint::OnTapped() {
  if (New_QuestManager* quests = New_QuestManager::Instance) {
    // Saturation keeps the largest index from wrapping to a negative one; past the last quest, the
    // current quest becomes null.
    const int32_t next = engine::AddSaturated(quests->currentQuestIndex(), 1);
    quests->SetCurrentQuestIndex(next);
    quests->currentQuest = next >= 0 && static_cast<size_t>(next) < quests->quests.size()
                               ? quests->quests[next]
                               : nullptr;
  }
  if (Aal_HomeManager::Instance) Aal_HomeManager::Instance->OnNextButtonClicked();
}

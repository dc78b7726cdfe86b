#include "sidestory/HomeAal_ClickablePoint.h"

#include "quests/New_QuestManager.h"
#include "sidestory/Aal_HomeManager.h"

void HomeAal_ClickablePoint::OnTapped() {
  if (New_QuestManager* quests = New_QuestManager::Instance) {
    const int32_t next = engine::AddSaturated(quests->currentQuestIndex(), 1);
    quests->SetCurrentQuestIndex(next);
    quests->currentQuest = next >= 0 && static_cast<size_t>(next) < quests->quests.size()
                               ? quests->quests[next]
                               : nullptr;
    // Each room is a quest the town can resume at: a kill must not send the player back
    // through the rooms already seen.
    quests->world().store().Flush();
  }
  if (Aal_HomeManager::Instance) Aal_HomeManager::Instance->OnNextButtonClicked();
}

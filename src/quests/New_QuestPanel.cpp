/*
 * Takes the current quest from its opening dialogue to what follows: the next quest, a sequence
 * run by the manager, or the panel with the prices. OpenInfoPanel starts the path, and the
 * dialogue's completion callback carries it on into AfterOpeningDialogue, which picks the branch
 * from the quest's flags. The quest is fetched from New_QuestManager again at each step, so no
 * copy of it is kept here between them.
 */
#include "quests/New_QuestPanel.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/LogText.h"
#include "platform/Image.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/Quest_TriggerPlace.h"
#include "quests/TownControls.h"

namespace {

constexpr int32_t kTutorialQuest = 1;

void SetText(const engine::Ref<engine::RtlText>& widget, const std::string& text) {
  if (widget) widget->SetText(text);
}

}  // namespace

void New_QuestPanel::OpenInfoPanel() {
  New_QuestManager* manager = New_QuestManager::Instance;
  if (!manager || !manager->currentQuest) return;
  const New_QuestData& quest = *manager->currentQuest;
  // With neither dialogue list nothing opens. With only the after-buy list the price shows at
  // once, and the flags read in AfterOpeningDialogue play no part.
  if (!quest.beforeBuyDialogues) {
    if (quest.afterBuyDialogues) InitializeQuestPanel();
    return;
  }
  world().log().Info("BEFORE currentIndex = " + LogText(manager->currentQuestIndex()));
  PlayDialogues(quest.beforeBuyDialogues, [self = engine::Ref<New_QuestPanel>(this)] {
    if (self) self->AfterOpeningDialogue();
  });
}

void New_QuestPanel::AfterOpeningDialogue() {
  New_QuestManager* manager = New_QuestManager::Instance;
  if (!manager || !manager->currentQuest) return;
  const New_QuestData& quest = *manager->currentQuest;
  if (manager->currentQuestIndex() == kTutorialQuest && GameManager::Instance &&
      GameManager::Instance->buyTutorial)
    GameManager::Instance->buyTutorial->SetActive(true);
  const bool onlyDialogue = quest.isOnlyDialogue;
  const bool blackPage = quest.isBlackPageAppear;
  const bool afterWhile = quest.isAfterWhileAppear;
  // A dialogue-only quest with isAfterWhileAppear set but no black page matches neither this test
  // nor the next, so the home and end flags decide, and failing those the price panel opens.
  if (onlyDialogue && !blackPage && !afterWhile) {
    manager->NextQuest();
  } else if (onlyDialogue && blackPage) {
    manager->StartSequence(afterWhile ? manager->ActiveBlackPageAndAfterWhileTextObj()
                                      : manager->BlackPageAppearThenStartDialogue());
  } else if (quest.isAtHome_Yard && quest.isAtHome_Inner) {
    // Both home flags together must be tested before the either-flag case below, which would
    // otherwise take this one too.
    manager->StartSequence(manager->HomeTransitionWithDialogues());
  } else if (quest.isAtHome_Yard || quest.isAtHome_Inner || quest.isAtHome_AAL || quest.isEndPart) {
    manager->StartSequence(manager->BlackPageAppearThenStartDialogue());
  } else {
    InitializeQuestPanel();
  }
}

void New_QuestPanel::InitializeQuestPanel() {
  gameObject().SetActive(true);
  const New_QuestManager* manager = New_QuestManager::Instance;
  if (!manager || !manager->currentQuest) return;
  const New_QuestData& quest = *manager->currentQuest;
  if (questSprite) questSprite->SetSprite(quest.questSprite);
  SetText(coinRequirementText, engine::PersianNumber(quest.coinRequirement));
  SetText(coinRequirementText_Ads, engine::PersianNumber(quest.coinAfter_ADS));
  SetText(questInfoText, quest.questInfoPanel);
}

void New_QuestPanel::ClosePanel() {
  gameObject().SetActive(false);
}

void New_QuestPanel::Dismiss() {
  ClosePanel();
  New_QuestManager* manager = New_QuestManager::Instance;
  if (manager && manager->currentQuestTrigger && manager->currentQuestTrigger->holdsPlayer())
    manager->ActivateCurrentQuestButton();
}

/*
 * Builds the quest manager and gives it a pointer to each quest in the content, the widgets held
 * in GameplayTown and a template for the trigger place. Clicks are joined last: each action button
 * opens the info panel, and the accept button calls the manager. The panel and buttons are
 * dereferenced here, so the steps that fill them must run first.
 */
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "platform/BoxCollider.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

// The quest place: a trigger volume the quest manager moves to each quest's position.
engine::Prefab QuestPlaceTemplate(const SceneParts& parts) {
  const content::SceneObject* layout = parts.Find(kQuestPlaceTemplate);
  engine::Vector3 size{4, 3, 4};
  // A layout entry that is missing or has no trigger leaves the size at 4 by 3 by 4.
  if (layout && layout->trigger) size = layout->trigger->size;
  return {std::string(kQuestPlaceTemplate), [size](engine::GameObject& go) {
            go.tag = "QuestPlace";
            engine::BoxCollider& box = go.AddComponent<engine::BoxCollider>();
            box.size = size;
            box.isTrigger = true;
            go.AddComponent<Quest_TriggerPlace>();
          }};
}

}  // namespace

void BuildTownQuests(const SceneParts& parts, GameplayTown& town) {
  New_QuestManager& quests =
      parts.scene().CreateObject("questManager").AddComponent<New_QuestManager>();
  // These are addresses into the content, so its quest list must outlive the manager and must not
  // be resized.
  for (const New_QuestData& quest : parts.content().quests) quests.quests.push_back(&quest);
  quests.questPanel = town.questPanel;
  quests.EnterBtn = town.questButtons[0];
  quests.BuyBtn = town.questButtons[1];
  quests.Investigate_Btn = town.questButtons[2];
  quests.Speak_Btn = town.questButtons[3];
  quests.currentQuestText = town.currentQuestText;
  quests.questTriggerTemplate = QuestPlaceTemplate(parts);
  for (const engine::Ref<engine::Button>& button : town.questButtons)
    OnClick(*button, *town.questPanel, &New_QuestPanel::OpenInfoPanel);
  OnClick(*town.acceptButton, quests, &New_QuestManager::AcceptQuest);
}

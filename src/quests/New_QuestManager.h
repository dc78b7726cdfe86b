#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/World.h"
#include "quests/New_QuestData.h"

namespace engine {
class Button;
class RtlText;
}  // namespace engine
class New_QuestPanel;
class Quest_TriggerPlace;
class Vorra_CharacterBehaviour;

// The town's quest hub: the saved quest index, setting each quest up, the quest buttons,
// paying for a quest, completing it, and the timed transitions between quests.
class New_QuestManager : public engine::Component {
 public:
  static New_QuestManager* Instance;

  static constexpr int kEndGameIndex = 42;
  static constexpr double kBlackPageSeconds = 2.15;
  static constexpr double kBackHomeBlackSeconds = 2.1;
  static constexpr double kReturnDialogueSeconds = 2.8;
  static constexpr double kAfterWhileSeconds = 4;
  static constexpr double kAfterWhileCaptionSeconds = 0.8;
  static constexpr double kMonologueDelaySeconds = 1.5;
  static constexpr double kEndGameSeconds = 4.5;
  static constexpr float kFollowDistance = 50.0f;

  engine::Ref<New_QuestPanel> questPanel;
  engine::Ref<engine::Button> EnterBtn;
  engine::Ref<engine::Button> BuyBtn;
  engine::Ref<engine::Button> Investigate_Btn;
  engine::Ref<engine::Button> Speak_Btn;
  engine::Ref<Quest_TriggerPlace> currentQuestTrigger;
  engine::Prefab questTriggerTemplate;
  engine::Ref<engine::RtlText> currentQuestText;
  std::vector<const New_QuestData*> quests;
  const New_QuestData* currentQuest = nullptr;
  engine::Event<> OnQuestStarted;
  const New_QuestData* previousQuest = nullptr;
  bool isSpeakYourself = false;
  bool shouldAdjustIndex = true;
  bool hasAdjustedIndex = false;
  engine::Ref<engine::GameObject> spawnedOBJ;
  std::vector<engine::Ref<Vorra_CharacterBehaviour>> charactersBetweenDialogues_Spawned;
  std::vector<engine::Ref<Vorra_CharacterBehaviour>> spawnedHana;
  std::vector<engine::Ref<Vorra_CharacterBehaviour>> spawnedRajab;

  // Both indices live in the saved state only; every read goes to the store.
  int32_t currentQuestIndex() const;
  void SetCurrentQuestIndex(int32_t value);
  int32_t previousQuestIndex() const;
  void SetPreviousQuestIndex(int32_t value);

  void StartQuest();
  void ActivateCurrentQuestButton();
  void DeactivateActivateButtons();
  void AcceptQuest();
  void NextQuest();
  void PostQuestActions(const New_QuestData& quest);
  void SpeakWithYourself();
  // Shows the dialogue trigger whose turn it is, if the saved trigger index names one.
  void SwitchOnCurrentDialogueTrigger();

  engine::Sequence EndGame();
  engine::Sequence StartDialogueWithDelayWhileWalking();
  engine::Sequence RingingThenStartDialogue();
  engine::Sequence BlackPageAppearThenStartDialogue();
  engine::Sequence HomeTransitionWithDialogues();
  engine::Sequence AnyHomeBlackPage();
  engine::Sequence ActiveBlackPageAndAfterWhileTextObj();
  engine::Sequence ActiveTrueBlackPageWithDelay();
  engine::Sequence AfterChangeSceneDialogue();
  void SpawnAndMoveCharactersBetweenDialogues(std::function<void()> completion);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int32_t QuestCount() const { return static_cast<int32_t>(quests.size()); }
  bool IndexInRange(int32_t index) const;
  // A step of this manager as a callback that does nothing once the manager is gone.
  std::function<void()> Later(void (New_QuestManager::*step)());
  void SetUpQuestAtIndex();
  void DressTownForIndex();
  void AdjustIndexOnResume();
  void StopEarlierFollowers();
  void SetUpCurrentQuest(int32_t index);
  void PlaceQuestTrigger(const New_QuestData& quest);
  void PlaceQuestProp(const New_QuestData& quest);
  void AdvanceBothIndices();
  void AfterCharactersWalked();
  bool PreviousQuestActiveAfterChangeScene() const;
  void RemoveEarlierCharacters();
  void YardCompletion();
  void InteriorCompletion();
  void HomeCompletion(bool needsRinging);
  void AfterAfterWhileDialogue();

  // Completion of the two home dialogues of HomeTransitionWithDialogues.
  bool yardDialogueCompleted = false;
  bool innerDialogueCompleted = false;
};

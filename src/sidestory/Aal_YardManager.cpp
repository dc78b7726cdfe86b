/*
 * Runs the yard in one of two ways, chosen in Start by a stored flag. Without the flag, the
 * dialogues lead to FirstVisitStep, which sets it and starts the quest manager's black page
 * sequence. With it, they lead to ReturnVisitStep, which offers the button; the click starts the
 * base class's walk, and Arrived then runs YardExit.
 */
#include "sidestory/Aal_YardManager.h"

#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/AudioSource.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"

Aal_YardManager* Aal_YardManager::Instance = nullptr;

void Aal_YardManager::Awake() {
  Instance = this;
}

void Aal_YardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Aal_YardManager::Start() {
  HideJoystick();
  engine::Store& store = world().store();
  const auto self = engine::Ref<Aal_YardManager>(this);
  const New_QuestData* quest = CurrentQuest();
  // Points show only once their step comes: an early tap would walk off mid-dialogue.
  ShowOnlyButton(-1);
  if (store.GetInt(kYardHasLoadedKey, 0) != 0) {
    store.SetInt(kYardHasLoadedKey, 1);
    store.Flush();
    PlayDialogues(quest ? quest->afterBuyDialogues : std::nullopt, [self] {
      if (self) self->ReturnVisitStep();
    });
    return;
  }
  PlayDialogues(quest ? quest->yardDialogues : std::nullopt, [self] {
    if (self) self->FirstVisitStep();
  });
}

void Aal_YardManager::FirstVisitStep() {
  // Set only after the yard dialogues have ended, so leaving in the middle of them leaves the next
  // visit a first one.
  world().store().SetInt(kYardHasLoadedKey, 1);
  world().store().Flush();
  if (New_QuestManager::Instance) StartSequence(New_QuestManager::Instance->AnyHomeBlackPage());
}

void Aal_YardManager::ReturnVisitStep() {
  HideJoystick();
  ShowOnlyButton(0);
  // An end-part quest moved the saved index on before the yard opened.
  if (New_QuestManager* quests = New_QuestManager::Instance) {
    // The walk's closing dialogue is read from currentQuest, so it must match the saved index
    // before the button is used. An index outside the list leaves currentQuest unchanged.
    const int32_t i = quests->currentQuestIndex();
    if (i >= 0 && static_cast<size_t>(i) < quests->quests.size())
      quests->currentQuest = quests->quests[i];
  }
}

void Aal_YardManager::Yard_OnNextButtonClicked() {
  PointTapped();
  StartWalk(currentWaypointIndex);
}

void Aal_YardManager::Arrived() {
  StartSequence(YardExit());
}

engine::Sequence Aal_YardManager::YardExit() {
  GameManager* town = GameManager::Instance;
  if (town && town->blackPage) town->blackPage->SetActive(true);
  // The black page stays up for the length of the sound; without a town there is no wait.
  co_await engine::Wait(town ? PlayAndGetLength(town->tir_O_Takhte_AudioSource) : 0);
  world().UnloadScene(scenes::kYardAal);
  // Looked up again because the town may have changed or gone during the wait. From the unload on,
  // no member of this component is used.
  town = GameManager::Instance;
  if (!town) co_return;
  town->Load_AAlInnerHomeScene();
  if (town->blackPage) town->blackPage->SetActive(false);
}

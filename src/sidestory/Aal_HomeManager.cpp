/*
 * Runs the interior as a loop: the opening dialogue calls Arrived, which shows a button; its tap
 * starts a walk, and the walk ends in Arrived again. Both indices start at -1 and advance together
 * there, so the opening selects button and waypoint 0.
 */
#include "sidestory/Aal_HomeManager.h"

#include "flow/GameManager.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"

Aal_HomeManager* Aal_HomeManager::Instance = nullptr;

void Aal_HomeManager::Awake() {
  Instance = this;
}

void Aal_HomeManager::OnDestroy() {
  // A newer instance may have taken the slot, and must keep it.
  if (Instance == this) Instance = nullptr;
}

void Aal_HomeManager::Start() {
  ShowOnlyButton(-1);
  HideJoystick();
  StartSequence(Opening());
}

engine::Sequence Aal_HomeManager::Opening() {
  co_await engine::Wait(kOpeningDelaySeconds);
  const New_QuestData* quest = CurrentQuest();
  PlayDialogues(quest ? quest->aalHomeInnerDialogue : std::nullopt,
                [self = engine::Ref<Aal_HomeManager>(this)] {
                  // The scene may have been closed while the dialogue ran.
                  if (!self) return;
                  HideJoystick();
                  self->Arrived();
                });
}

// The interior step: the next point, or the ending once the points or waypoints run out.
void Aal_HomeManager::Arrived() {
  ++currentWaypointIndex;
  ++currentButtonIndex;
  HideJoystick();
  ShowOnlyButton(-1);
  // The shorter list decides: with 3 waypoints and 3 buttons, the third walk raises the indices to
  // 3 and the ending starts.
  if (static_cast<size_t>(currentWaypointIndex) < waypoints.size() &&
      static_cast<size_t>(currentButtonIndex) < nextButtons.size()) {
    ShowOnlyButton(currentButtonIndex);
    return;
  }
  if (New_QuestManager::Instance) StartSequence(New_QuestManager::Instance->EndGame());
  if (GameManager::Instance) GameManager::Instance->LoadMainMenu();
}

void Aal_HomeManager::OnNextButtonClicked() {
  if (currentButtonIndex >= 0 && static_cast<size_t>(currentButtonIndex) < nextButtons.size() &&
      nextButtons[currentButtonIndex])
    nextButtons[currentButtonIndex]->SetActive(false);
  // The index was already advanced by the last Arrived, so it names the room to walk to now.
  StartWalk(currentWaypointIndex);
}

/*
 * Leads the player through the rooms one button at a time, then loads the gameplay scene. Arrived
 * is the single step function: it runs after the opening dialogue and again after each walk, and
 * it alone advances the two indices. A click leaves them as they are and walks to the waypoint
 * that the last Arrived selected.
 */
#include "sidestory/Aal_HomeManager.h"

#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"

Aal_HomeManager* Aal_HomeManager::Instance = nullptr;

void Aal_HomeManager::Awake() {
  Instance = this;
}

void Aal_HomeManager::OnDestroy() {
  // Cleared only by the registered object, so an older one destroyed late does not wipe out its
  // successor.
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
                  if (!self) return;
                  HideJoystick();
                  self->Arrived();
                });
}

// The interior step: the next point, or the ending once the points or waypoints run out.
void Aal_HomeManager::Arrived() {
  // Both start at -1, so the opening's call selects 0. With three waypoints and three buttons the
  // walks then lead to 1 and 2, and the third arrival makes 3, which starts the ending.
  ++currentWaypointIndex;
  ++currentButtonIndex;
  HideJoystick();
  ShowOnlyButton(-1);
  if (static_cast<size_t>(currentWaypointIndex) < waypoints.size() &&
      static_cast<size_t>(currentButtonIndex) < nextButtons.size()) {
    ShowOnlyButton(currentButtonIndex);
    return;
  }
  StartSequence(BackToTheMorning());
}

// The house's last step is saved first: a kill on the black page must not replay a room.
engine::Sequence Aal_HomeManager::BackToTheMorning() {
  engine::World& game = world();
  game.store().Flush();
  if (GameManager::Instance && GameManager::Instance->blackPage)
    GameManager::Instance->blackPage->SetActive(true);
  co_await engine::Wait(kMorningDelaySeconds);
  game.LoadScene(scenes::kGameplay);
}

void Aal_HomeManager::OnNextButtonClicked() {
  PointTapped();
  // Hidden before the walk starts, so the same button is not offered again while the figure moves.
  if (currentButtonIndex >= 0 && static_cast<size_t>(currentButtonIndex) < nextButtons.size() &&
      nextButtons[currentButtonIndex])
    nextButtons[currentButtonIndex]->SetActive(false);
  StartWalk(currentWaypointIndex);
}

/*
 * Walks a figure to a waypoint frame by frame, plays a dialogue there and then hands control to
 * the derived scene. StartWalk starts the WalkToPoint sequence, which ends in PlayDialogues; its
 * callback calls the virtual Arrived, where the derived class decides what comes next.
 */
#include "sidestory/AalSceneManager.h"

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/FloatingJoystick.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"

void AalSceneManager::StartWalk(int32_t waypoint) {
  if (animator) animator->SetBool("walk", true);
  StartSequence(WalkToPoint(waypoint));
}

engine::Sequence AalSceneManager::WalkToPoint(int32_t waypoint) {
  const bool known = waypoint >= 0 && static_cast<size_t>(waypoint) < waypoints.size();
  const engine::Ref<engine::Transform> point = known ? waypoints[waypoint] : nullptr;
  // Ending here plays no dialogue and never reaches Arrived, so the scene does not step on.
  if (!point || !character) {
    world().log().Error("Aal scene: no waypoint " + std::to_string(waypoint) + " to walk to");
    co_return;
  }
  // Both references are tested again after each suspended frame, as either object may have gone
  // meanwhile.
  while (character && point &&
         engine::Vector3::Distance(character->position(), point->position()) > stoppingDistance) {
    // Scaling by the frame time keeps the pace independent of the frame rate: speed 2 over 0.02
    // seconds moves 0.04.
    character->SetPosition(engine::Vector3::MoveTowards(character->position(), point->position(),
                                                        moveSpeed * world().deltaTime()));
    co_await engine::NextFrame();
  }
  if (animator) animator->SetBool("walk", false);
  const New_QuestData* quest = CurrentQuest();
  // The callback holds a reference instead of a bare this, because the component may be gone when
  // the dialogues end.
  PlayDialogues(quest ? quest->afterBuyDialogues : std::nullopt,
                [self = engine::Ref<AalSceneManager>(this)] {
                  if (self) self->Arrived();
                });
}

void AalSceneManager::ShowOnlyButton(int32_t index) {
  for (size_t i = 0; i < nextButtons.size(); ++i)
    if (nextButtons[i]) nextButtons[i]->SetActive(static_cast<int32_t>(i) == index);
  if (tapHint) tapHint->SetActive(index >= 0 && !pointTapped_);
}

void AalSceneManager::PointTapped() {
  pointTapped_ = true;
  if (tapHint) tapHint->SetActive(false);
}

void AalSceneManager::HideJoystick() {
  const GameManager* town = GameManager::Instance;
  if (!town) return;
  for (const auto* avatar : {&town->player, &town->player_Fanoos})
    if (*avatar && (*avatar)->joystick) (*avatar)->joystick->gameObject().SetActive(false);
}

const New_QuestData* AalSceneManager::CurrentQuest() {
  return New_QuestManager::Instance ? New_QuestManager::Instance->currentQuest : nullptr;
}

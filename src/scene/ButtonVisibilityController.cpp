/*
 * Start finds the player by tag and hides the button; each update then measures the player against
 * the points and touches the button only if the answer differs from isButtonActive.
 */
#include "scene/ButtonVisibilityController.h"

#include "platform/World.h"
#include "scene/PointCar.h"

void ButtonVisibilityController::Start() {
  if (engine::GameObject* found = world().FindWithTag("Player"))
    player = &found->transform();
  else
    world().log().Warning("پلیر با تگ 'Player' پیدا نشد!");
  if (pointCars.empty()) {
    world().log().Warning("آرایه PointCars نال یا خالی است!");
    return;
  }
  if (buttonFix) buttonFix->SetActive(false);
  isButtonActive = false;
}

// The limit is strict: with activationDistance at 5, a car 4.9 away counts and one exactly 5 away
// does not. Without a player the answer is false.
bool ButtonVisibilityController::AnyCarNear() const {
  if (!player) return false;
  for (const auto& point : pointCars)
    if (point && point->hasModel &&
        engine::Vector3::Distance(player->position(), point->transform().position()) <
            activationDistance)
      return true;
  return false;
}

void ButtonVisibilityController::Update() {
  const bool show = AnyCarNear();
  if (show == isButtonActive) return;
  isButtonActive = show;
  if (buttonFix) buttonFix->SetActive(show);
}

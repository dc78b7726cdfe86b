#include "quests/GameplayArrowController.h"

#include "economy/GameplayManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/ArrowTurn.h"

namespace {

// Ahead of the feet along its heading, not on them: a player tells whether he stands on a
// ring by his feet, and an arrow over them hides where they are.
constexpr float kLead = 1.5f;
constexpr float kHeight = 0.2f;

engine::Ref<engine::Transform> CurrentWorkPlace() {
  return GameplayManager::Instance ? GameplayManager::Instance->ArrowTarget()
                                   : engine::Ref<engine::Transform>();
}

}  // namespace

void GameplayArrowController::Start() {
  targetPoint = CurrentWorkPlace();
  fixedX = transform().eulerAngles().x;
}

void GameplayArrowController::Update() {
  targetPoint = CurrentWorkPlace();
  if (!player || !targetPoint) return;
  TurnArrowToward(transform(), *player, *targetPoint, rotationSpeed, world().deltaTime(), fixedX);
  const engine::Vector3 heading =
      engine::Quaternion::Euler({0, transform().eulerAngles().y, 0}) * engine::Vector3::Forward();
  transform().SetPosition(player->position() + heading * kLead + engine::Vector3{0, kHeight, 0});
}

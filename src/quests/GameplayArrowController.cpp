#include "quests/GameplayArrowController.h"

#include "economy/GameplayManager.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/ArrowTurn.h"

namespace {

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
}

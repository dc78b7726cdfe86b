/*
 * Keeps the marked delivery point in step with the circles. OrderChanged compares whether a circle
 * is full with whether a point is marked, and places or removes one when they disagree. Delivered
 * clears the mark, empties a circle and lets OrderChanged mark the next point.
 */
#include "economy/GameplayManager.h"

#include "economy/Gameplay_Capacity.h"

GameplayManager* GameplayManager::Instance = nullptr;

void GameplayManager::Awake() {
  Instance = this;
}

void GameplayManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Drawing among the other live points is the same as drawing again until the point differs,
// and cannot loop forever when fewer than two points are left.
void GameplayManager::SpawnTriggerAtRandomPoint() {
  std::vector<engine::Transform*> others;
  for (const auto& point : triggerGameplay)
    if (point && point != lastGameplayTrigger) others.push_back(point.get());
  if (others.empty()) {
    world().log().Warning("GameplayManager: no other point to place the work trigger at.");
    return;
  }
  engine::Transform* point = others[world().random().Range(0, static_cast<int>(others.size()))];
  lastGameplayTrigger = point;
  const engine::Vector3 at = point->position();
  marked_ = &world().Instantiate(gameplayTriggerTemplate, {at.x, kTriggerHeight, at.z},
                                 engine::Quaternion::Euler({kTriggerPitch, 0, 0}));
}

void GameplayManager::OrderChanged() {
  const bool held = gameplayCapacity && !gameplayCapacity->AreAllObjectsInactive();
  if (held && !marked_) SpawnTriggerAtRandomPoint();
  if (!held && marked_) {
    world().Destroy(*marked_);
    marked_ = nullptr;
  }
}

void GameplayManager::Delivered(engine::GameObject& place) {
  // A place that is no longer the marked one is ignored, so one mark pays for one delivery.
  if (&place != marked_.get()) return;
  world().Destroy(place);
  // Must be empty before DisappearFulls, which calls OrderChanged itself and can mark the next
  // point there. The call below then changes nothing, but still covers a delivery that emptied no
  // circle.
  marked_ = nullptr;
  if (gameplayCapacity) gameplayCapacity->DisappearFulls();
  OrderChanged();
}

engine::Ref<engine::Transform> GameplayManager::ArrowTarget() const {
  return marked_ ? lastGameplayTrigger : post;
}

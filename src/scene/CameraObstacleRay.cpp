/*
 * Start pairs each fadable obstacle with its colliders. Each late frame then tests every pair
 * against the line from camera to figure and reports a hit or an exit to the obstacle, repeating
 * the report even when nothing changed.
 */
#include "scene/CameraObstacleRay.h"

#include "characters/FadableObstacle.h"
#include "platform/Collider.h"
#include "platform/World.h"
#include "scene/CameraFollow.h"

namespace {

// One blocking collider is enough. A hit must be nearer than the figure: with the figure 10 away,
// a wall at 6 blocks and one at 12 does not. Enabled state is checked here because the list is
// gathered only once.
bool Blocks(const std::vector<engine::Ref<engine::Collider>>& colliders, const engine::Ray& ray,
            float reach) {
  for (const auto& c : colliders) {
    if (!c || !c->isActiveAndEnabled()) continue;
    if (const auto hit = engine::Raycast(c->WorldShape(), ray); hit && *hit < reach) return true;
  }
  return false;
}

}  // namespace

// The town's obstacles and their colliders are part of its scene, so they are gathered once.
void CameraObstacleRay::Start() {
  for (FadableObstacle* o : world().FindObjectsOfType<FadableObstacle>(true)) {
    Obstacle& obstacle = obstacles.emplace_back(Obstacle{engine::Ref<FadableObstacle>(*o), {}});
    for (engine::Collider* c : o->gameObject().GetComponentsInChildren<engine::Collider>(true))
      obstacle.colliders.emplace_back(*c);
  }
}

// The follow target is read afresh on each call, so a change of avatar is picked up.
engine::GameObject* CameraObstacleRay::ViewTarget() const {
  if (target) return target.get();
  const CameraFollow* follow = GetComponent<CameraFollow>();
  return follow ? follow->currentTarget.get() : nullptr;
}

void CameraObstacleRay::LateUpdate() {
  const engine::GameObject* figure = ViewTarget();
  if (!figure) return;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 toFigure = figure->transform().position() - from;
  const engine::Ray ray{from, toFigure.Normalized()};
  const float reach = toFigure.Magnitude();
  for (const Obstacle& obstacle : obstacles) {
    if (!obstacle.fadable) continue;
    if (Blocks(obstacle.colliders, ray, reach))
      obstacle.fadable->OnRayHit();
    else
      obstacle.fadable->OnRayExit();
  }
}

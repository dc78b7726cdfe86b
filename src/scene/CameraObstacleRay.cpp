#include "scene/CameraObstacleRay.h"

#include "characters/FadableObstacle.h"
#include "platform/Collider.h"
#include "platform/World.h"
#include "scene/CameraFollow.h"

namespace {

bool Blocks(const FadableObstacle& obstacle, const engine::Ray& ray, float reach) {
  for (const engine::Collider* c :
       obstacle.gameObject().GetComponentsInChildren<engine::Collider>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (const auto hit = engine::Raycast(c->WorldShape(), ray); hit && *hit < reach) return true;
  }
  return false;
}

}  // namespace

// The town's obstacles are part of its scene, so they are gathered once.
void CameraObstacleRay::Start() {
  for (FadableObstacle* o : world().FindObjectsOfType<FadableObstacle>(true))
    obstacles.emplace_back(o);
}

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
  for (const auto& obstacle : obstacles) {
    if (!obstacle) continue;
    if (Blocks(*obstacle, ray, reach))
      obstacle->OnRayHit();
    else
      obstacle->OnRayExit();
  }
}

/*
 * Turns the pointer about z toward the quest place, in the x-y plane, and keeps the x and y angles
 * saved at the start.
 */
#include "quests/QuestIndicatorController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Transform.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

constexpr float kMinDistanceSquared = 0.0001f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// The signed turn from `from` to `to` in degrees, the short way round: within (-180, 180].
float ShortTurn(float from, float to) {
  float delta = to - from;
  // Brings the difference into 0 to 360 first. From 350 to 10 gives -340, then 20; from 10 to 350
  // gives 340, returned as -20.
  delta = std::clamp(delta - std::floor(delta / 360.0f) * 360.0f, 0.0f, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

}  // namespace

void QuestIndicatorController::Start() {
  const engine::Vector3 angles = transform().eulerAngles();
  fixedX = angles.x;
  fixedY = angles.y;
}

void QuestIndicatorController::LateUpdate() {
  if (!player || !targetPoint) {
    const New_QuestManager* manager = New_QuestManager::Instance;
    if (!manager || !manager->currentQuestTrigger) return;
    targetPoint = &manager->currentQuestTrigger->transform();
  }
  if (!player) return;
  const engine::Vector3 d = targetPoint->position() - player->position();
  // Closer than 0.01 units there is no steady direction, so the angle is kept.
  if (d.SqrMagnitude() < kMinDistanceSquared) return;

  const float angle = std::atan2(d.y, d.x) * kDegreesPerRadian;
  const float z = transform().eulerAngles().z;
  // Capped at 1 so that a long frame cannot overshoot. Speed 5 at 0.02 seconds covers a tenth of
  // the remaining turn.
  const float t = engine::Clamp01(rotationSpeed * world().deltaTime());
  transform().SetEulerAngles({fixedX, fixedY, z + t * ShortTurn(z, angle)});
}

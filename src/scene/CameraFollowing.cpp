/*
 * Eases the camera each late frame toward a point offset from the player and shifted sideways by
 * lookAheadDistance.
 */
#include "scene/CameraFollowing.h"

#include "platform/World.h"

void CameraFollowing::LateUpdate() {
  if (!player) return;
  const engine::Vector3 target = player->transform().position();
  const engine::Vector3 camera = transform().position();
  const float ahead = target.x - camera.x >= 0 ? lookAheadDistance : -lookAheadDistance;
  const engine::Vector3 desired{target.x + offset_x + ahead, target.y + offset_y,
                                target.z + offset_z};
  // Within stopThreshold the camera lands exactly on the point, since easing alone would keep
  // leaving a remainder.
  if (engine::Vector3::Distance(camera, desired) > stopThreshold)
    transform().SetPosition(
        engine::Vector3::Lerp(camera, desired, smoothTime * world().deltaTime()));
  else
    transform().SetPosition(desired);
}

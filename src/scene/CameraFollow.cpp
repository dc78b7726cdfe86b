#include "scene/CameraFollow.h"

#include "platform/World.h"

void CameraFollow::Start() {
  currentTarget = playerNormal;
  if (!currentTarget) return;
  const engine::Vector3 offset = transform().position() - currentTarget->transform().position();
  originalOffset_x = offset.x;
  originalOffset_y = offset.y;
  originalOffset_z = offset.z;
}

void CameraFollow::LateUpdate() {
  CheckTarget();
  if (!currentTarget) return;
  const engine::Vector3 desired = currentTarget->transform().position() + Offset();
  // Only the pan across the street trails the avatar. Height and depth are held at the offset:
  // a lagging depth reads as the view zooming in and out while the avatar walks toward or
  // away from the camera, the more so the lower the frame rate.
  engine::Vector3 at = engine::Vector3::Lerp(transform().position(), desired, smoothSpeed);
  at.y = desired.y;
  at.z = desired.z;
  transform().SetPosition(at);
}

// The lantern avatar, whenever it is in the scene, takes the camera from the ordinary one.
void CameraFollow::CheckTarget() {
  const bool lanternShown = playerFanoos && playerFanoos->activeInHierarchy();
  if (lanternShown && currentTarget != playerFanoos)
    SnapToTarget(playerFanoos);
  else if (!lanternShown && currentTarget != playerNormal)
    SnapToTarget(playerNormal);
}

// Jumps with no easing. An empty target is still stored, and the camera then stays where it is.
void CameraFollow::SnapToTarget(engine::Ref<engine::GameObject> newTarget) {
  currentTarget = newTarget;
  if (!currentTarget) return;
  transform().SetPosition(currentTarget->transform().position() + Offset());
  world().log().Info("Camera snapped to: " + currentTarget->name);
}

engine::Vector3 CameraFollow::Offset() const {
  return {originalOffset_x, originalOffset_y, originalOffset_z};
}

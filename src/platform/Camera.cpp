/*
 * Maps reference-screen points to world rays and world points back to the screen, for perspective
 * and orthographic views. Both directions scale by the half extents of the view and the fixed
 * aspect of the reference screen. The camera reports to the world when it becomes active or
 * inactive.
 */
#include "platform/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/Input.h"
#include "platform/World.h"

namespace engine {

namespace {

constexpr float kAspect = Input::kReferenceScreen.x / Input::kReferenceScreen.y;

}  // namespace

float Camera::TanHalfView() const {
  // Dividing by 360 halves the angle and converts degrees to radians at once: 60 degrees gives
  // tan(30°), about 0.577.
  return std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
}

Vector2 Camera::HalfView(float depth) const {
  const float halfHeight = orthographic ? orthographicSize : depth * TanHalfView();
  return {halfHeight * kAspect, halfHeight};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Maps the screen to -1..1 with 0 at the centre: x = 960 of 1920 gives 0.
  const float nx = screen.x / Input::kReferenceScreen.x * 2 - 1;
  const float ny = screen.y / Input::kReferenceScreen.y * 2 - 1;
  const Transform& t = transform();
  const Vector2 half = HalfView(1);
  const Vector3 across = t.right() * (nx * half.x) + t.up() * (ny * half.y);
  // Orthographic rays run parallel from shifted origins; perspective rays share the eye and differ
  // in direction.
  if (orthographic) return {t.position() + across, t.forward()};
  return {t.position(), (t.forward() + across).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ProjectionNow().WorldToScreenPoint(world);
}

Camera::Projection Camera::ProjectionNow() const {
  const Transform& t = transform();
  return {t.rotation().Inverse(), t.position(), orthographic, orthographicSize,
          orthographic ? 0 : TanHalfView()};
}

Vector3 Camera::Projection::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = inverse * (world - eye);
  // Behind a perspective camera this is negative, which mirrors x and y; callers must check the
  // sign of z.
  const float halfHeight = orthographic ? orthographicSize : local.z * tanHalfView;
  const Vector2 half{halfHeight * kAspect, halfHeight};
  // A point level with a perspective eye has no projection; this avoids dividing by zero.
  if (half.x == 0 || half.y == 0) return {0, 0, local.z};
  const float nx = local.x / half.x, ny = local.y / half.y;
  return {(nx + 1) / 2 * Input::kReferenceScreen.x, (ny + 1) / 2 * Input::kReferenceScreen.y,
          local.z};
}

void Camera::OnEnable() {
  world().CameraEnabled(*this);
}

void Camera::OnDisable() {
  world().CameraDisabled(*this);
}

}  // namespace engine

/*
 * Converts between reference-screen pixels and world space. Both directions map the screen to
 * -1..1 on each axis, with 0 at its centre, and scale by HalfView, half the view's size at a given
 * depth.
 */
#include "platform/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/Input.h"
#include "platform/World.h"

namespace engine {

Vector2 Camera::HalfView(float depth) const {
  constexpr float kAspect = Input::kReferenceScreen.x / Input::kReferenceScreen.y;
  // Dividing by 360 halves the angle while turning degrees into radians: 90 degrees at depth 2
  // gives 2. An orthographic view ignores depth.
  const float halfHeight = orthographic
                               ? orthographicSize
                               : depth * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
  return {halfHeight * kAspect, halfHeight};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const float nx = screen.x / Input::kReferenceScreen.x * 2 - 1;
  const float ny = screen.y / Input::kReferenceScreen.y * 2 - 1;
  const Transform& t = transform();
  const Vector2 half = HalfView(1);
  const Vector3 across = t.right() * (nx * half.x) + t.up() * (ny * half.y);
  // Orthographic rays are parallel and start at shifted points; perspective rays share the
  // camera's position and differ in direction.
  if (orthographic) return {t.position() + across, t.forward()};
  return {t.position(), (t.forward() + across).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = t.rotation().Inverse() * (world - t.position());
  const Vector2 half = HalfView(local.z);
  // In perspective the view shrinks to nothing at the camera's own depth, so this avoids dividing
  // by zero.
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

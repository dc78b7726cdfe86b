#pragma once

#include <optional>

#include "platform/Math.h"

namespace engine {

// A collider's volume in world space: an oriented box or a sphere.
struct Shape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vector3 center;
  Quaternion rotation;  // box only
  Vector3 halfExtents;  // box only
  float radius = 0;     // sphere only

  static Shape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    return {Kind::Box, center, rotation, halfExtents, 0};
  }
  static Shape Sphere(Vector3 center, float radius) {
    return {Kind::Sphere, center, Quaternion::Identity(), {}, radius};
  }
};

// A half-line from origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Touching counts as overlapping.
bool Overlaps(const Shape& a, const Shape& b);

// Distance along the ray to where it enters the shape (0 when it starts inside).
std::optional<float> Raycast(const Shape& shape, const Ray& ray);

// How far to move `mover` on the ground plane (y stays 0) so that it no longer reaches into
// `blocker`; zero when they are apart or their heights do not overlap. Boxes are taken as
// upright: their footprint is their size turned by their heading, tilt is ignored.
Vector3 GroundPushOut(const Shape& mover, const Shape& blocker);

}  // namespace engine

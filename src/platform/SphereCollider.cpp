/*
 * Places the sphere in world space, sized by the largest absolute axis scale: scale (1, -3, 2)
 * turns radius 0.5 into 1.5.
 */
#include "platform/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

namespace engine {

Shape SphereCollider::ComputeWorldShape() const {
  const Vector3 s = transform().lossyScale();
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return Shape::Sphere(transform().TransformPoint(center), radius * scale);
}

}  // namespace engine

/*
 * Builds the world box from the transform, passing half extents made positive because a mirroring
 * scale would turn them negative.
 */
#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Transform.h"

namespace engine {

Shape BoxCollider::ComputeWorldShape() const {
  const Vector3 scaled = Vector3::Scale(size, transform().lossyScale()) * 0.5f;
  return Shape::Box(transform().TransformPoint(center), transform().rotation(),
                    {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)});
}

}  // namespace engine

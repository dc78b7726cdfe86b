#pragma once

#include "platform/Collider.h"

namespace engine {

// A sphere in the object's local space; its radius grows with the object's largest scale.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

 private:
  LocalShape localShape() const override { return {center, {radius, 0, 0}}; }
  Shape ComputeWorldShape() const override;
};

}  // namespace engine

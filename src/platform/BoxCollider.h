#pragma once

#include "platform/Collider.h"

namespace engine {

// A box in the object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::One();

 private:
  LocalShape localShape() const override { return {center, size}; }
  Shape ComputeWorldShape() const override;
};

}  // namespace engine

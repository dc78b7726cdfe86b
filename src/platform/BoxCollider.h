#pragma once

#include "platform/Collider.h"

namespace engine {

// A box in the object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::One();

  Shape WorldShape() const override;
};

}  // namespace engine

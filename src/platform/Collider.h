#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/PhysicsShapes.h"

namespace engine {

class Rigidbody;

// A volume of an object for the physics. A trigger reports what enters and leaves it; a
// solid collider without a rigid body is a blocker that keeps solid movers out. Every trigger
// event involves at least one collider whose object (or a parent) has a Rigidbody.
class Collider : public Component {
 public:
  bool isTrigger = false;

  // The volume in world space; worked out again only once the object or a parent has moved
  // or the collider's own centre or size has changed.
  Shape WorldShape() const;
  // The active Rigidbody on this object or its nearest parent that has one.
  Rigidbody* attachedRigidbody() const;

 protected:
  // What the volume is made from, besides the transform: a centre and a size.
  struct LocalShape {
    Vector3 center;
    Vector3 size;
    bool operator==(const LocalShape&) const = default;
  };
  virtual LocalShape localShape() const = 0;
  virtual Shape ComputeWorldShape() const = 0;

  // Joining and leaving the physics; leaving ends every contact at once (see Physics).
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  mutable Shape shape_;
  mutable LocalShape shapeFrom_;
  mutable uint64_t shapeVersion_ = 0;  // the transform's, when shape_ was worked out
  uint64_t physicsId_ = 0;
  size_t physicsSlot_ = 0;     // index in the physics' list while active
  Rigidbody* body_ = nullptr;  // as the physics last saw it
};

}  // namespace engine

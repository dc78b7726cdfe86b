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

  virtual Shape WorldShape() const = 0;
  // The active Rigidbody on this object or its nearest parent that has one.
  Rigidbody* attachedRigidbody() const;

 protected:
  // Joining and leaving the physics; leaving ends every contact at once (see Physics).
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  uint64_t physicsId_ = 0;
  size_t physicsSlot_ = 0;     // index in the physics' list while active
  Rigidbody* body_ = nullptr;  // as the physics last saw it
};

}  // namespace engine

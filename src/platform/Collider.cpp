/*
 * Enrols a collider in the physics while it is active, and caches its world shape against the
 * transform's version and the local centre and size.
 */
#include "platform/Collider.h"

#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = gameObject().GetComponentInParent<Rigidbody>();
  // An inactive body gives null, without a search further up.
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

Shape Collider::WorldShape() const {
  const LocalShape local = localShape();
  const uint64_t version = transform().version();
  if (version != shapeVersion_ || local != shapeFrom_) {
    shape_ = ComputeWorldShape();
    shapeFrom_ = local;
    shapeVersion_ = version;
  }
  return shape_;
}

void Collider::OnEnable() {
  shapeVersion_ = 0;
  world().physics().Add(*this);
}

void Collider::OnDisable() {
  world().physics().Remove(*this);
}

}  // namespace engine

#include "platform/Collider.h"

#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = gameObject().GetComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
  world().physics().Add(*this);
}

void Collider::OnDisable() {
  world().physics().Remove(*this);
}

}  // namespace engine

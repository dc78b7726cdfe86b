/*
 * Enters the body in the world's physics while it is enabled, and places its object through the
 * Transform.
 */
#include "platform/Rigidbody.h"

#include "platform/World.h"

namespace engine {

void Rigidbody::MovePosition(Vector3 position) {
  transform().SetPosition(position);
}

void Rigidbody::OnEnable() {
  world().physics().Add(*this);
}

void Rigidbody::OnDisable() {
  world().physics().Remove(*this);
}

}  // namespace engine

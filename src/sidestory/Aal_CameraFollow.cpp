/*
 * Copies the target's position plus a fixed offset; without a target the camera stays put.
 */
#include "sidestory/Aal_CameraFollow.h"

void Aal_CameraFollow::LateUpdate() {
  if (target) transform().SetPosition(target->position() + offset);
}

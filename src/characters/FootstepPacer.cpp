/*
 * Calls PlayFootstepSound once per frame; a missing or disabled player is skipped.
 */
#include "characters/FootstepPacer.h"

#include "characters/PlayerMovement.h"

void FootstepPacer::Update() {
  if (player && player->isActiveAndEnabled() && player->canMove) player->PlayFootstepSound();
}

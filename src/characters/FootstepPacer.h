#pragma once

#include "platform/Component.h"

class PlayerMovement;

// Ticks the avatar's footsteps once per frame while it may move: the avatar's own timer
// spaces them by its gait, and a held avatar keeps its last gait, so it must not tick then.
class FootstepPacer : public engine::Component {
 public:
  engine::Ref<PlayerMovement> player;

 protected:
  void Update() override;
};

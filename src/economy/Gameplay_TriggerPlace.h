#pragma once

#include "platform/Component.h"

// A delivery point placed by GameplayManager: the avatar walking into it delivers.
class Gameplay_TriggerPlace : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

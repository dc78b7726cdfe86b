#pragma once

#include "platform/Component.h"

// The work place's post: the go-to-work button shows while the avatar stands in its zone.
class Gameplay_Post : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

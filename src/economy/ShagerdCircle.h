#pragma once

#include "platform/Component.h"

// The zone around the apprentice: the apprentice button shows while the avatar stands in it.
class ShagerdCircle : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

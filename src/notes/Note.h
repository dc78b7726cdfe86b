#pragma once

#include <cstdint>

#include "platform/Component.h"

// A collectible note lying in the town; the avatar reaching its volume offers to read it.
class Note : public engine::Component {
 public:
  int32_t noteID = 0;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

#pragma once

#include "platform/Component.h"

// The current quest's place: standing in it shows the quest's button.
class Quest_TriggerPlace : public engine::Component {
 public:
  static constexpr const char* kPlayerTag = "Player";

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

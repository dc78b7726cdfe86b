#pragma once

#include "platform/Component.h"

// The current quest's place: standing in it shows the quest's button.
class Quest_TriggerPlace : public engine::Component {
 public:
  static constexpr const char* kPlayerTag = "Player";

  bool holdsPlayer() const { return playersInside_ > 0; }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  int playersInside_ = 0;
};

#pragma once

#include "platform/Component.h"

class DialogTrigger;

// While the player stands in its trigger, a talk button is shown that starts a dialogue.
class InteractionTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buttonTalk;
  engine::Ref<DialogTrigger> dialogTrigger;

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  int listener_ = -1;
};

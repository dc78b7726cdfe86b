#pragma once

#include <vector>

#include "platform/Component.h"

// Shows, hides or destroys its targets when anything enters its trigger.
class ObjectController : public engine::Component {
 public:
  enum class ActionType { Show = 0, Hide = 1, Destroy = 2 };
  struct ObjectAction {
    engine::Ref<engine::GameObject> targetObject;
    ActionType actionType = ActionType::Show;
  };

  std::vector<ObjectAction> objectActions;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

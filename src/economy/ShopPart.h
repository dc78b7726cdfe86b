#pragma once

#include "platform/Component.h"

// The town's shop panel. Other code opens it by showing this component's object.
class ShopPart : public engine::Component {
 public:
  static ShopPart* Instance;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

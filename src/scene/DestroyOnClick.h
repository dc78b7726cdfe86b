#pragma once

#include "platform/Component.h"

// Destroys `objectToDestroy` when asked, and when the button on its own object is pressed.
class DestroyOnClick : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objectToDestroy;

  void DestroyObject();

 protected:
  void Start() override;
};

#pragma once

#include "platform/Component.h"

namespace engine {

// Shows `backdrop` exactly while this component's object is active. The backdrop is made just
// before the panel it serves (so drawn beneath it): a screen-wide control that dims what the
// panel covers and takes every press the panel's own controls do not.
class Backdrop : public Component {
 public:
  Ref<GameObject> backdrop;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

#pragma once

#include "platform/Component.h"

// A coin effect that goes away by itself a moment after it is shown.
class CoinEffect : public engine::Component {
 public:
  double seconds = 1.5;  // unscaled

 protected:
  void OnEnable() override;
};

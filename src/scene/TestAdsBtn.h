#pragma once

#include "platform/Component.h"

// Asks for a rewarded advert, from the button on its object.
class TestAdsBtn : public engine::Component {
 public:
  void CallShowAds();

 protected:
  void Start() override;
};

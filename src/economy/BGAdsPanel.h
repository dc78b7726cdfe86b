#pragma once

#include "platform/Component.h"

// The incomplete-advert panel's show-again control.
class BGAdsPanel : public engine::Component {
 public:
  void OnClickShowAgainAds();
};

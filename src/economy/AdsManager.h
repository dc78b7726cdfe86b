#pragma once

#include "platform/Component.h"

// Entry point of every rewarded advert; it survives scene changes.
class AdsManager : public engine::Component {
 public:
  static AdsManager* Instance;

  // Returns at once; the advert's outcome arrives later.
  void ShowAds();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

#pragma once

#include "platform/Component.h"

class New_InGameAds;

// Entry point of every rewarded advert; it survives scene changes.
class AdsManager : public engine::Component {
 public:
  static AdsManager* Instance;

  engine::Ref<New_InGameAds> rewardedAds;

  // Returns at once, with whether an advert was handed to the platform; the advert's
  // outcome arrives later.
  bool ShowAds();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

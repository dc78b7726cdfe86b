/*
 * Keeps the advert manager across scene loads and passes a request on when a rewarded advert is
 * ready, otherwise logging and returning false.
 */
#include "economy/AdsManager.h"

#include "economy/New_InGameAds.h"
#include "platform/World.h"

AdsManager* AdsManager::Instance = nullptr;

void AdsManager::Awake() {
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool AdsManager::ShowAds() {
  if (!rewardedAds || !rewardedAds->isRewardedReady) {
    world().log().Info("NO ADS !!! ");
    return false;
  }
  return rewardedAds->Show_Rewarded();
}

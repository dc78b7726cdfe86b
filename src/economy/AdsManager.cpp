#include "economy/AdsManager.h"

#include "platform/World.h"

AdsManager* AdsManager::Instance = nullptr;

void AdsManager::Awake() {
  Instance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// No advert controller is attached yet, so no advert is ever ready.
void AdsManager::ShowAds() {
  world().log().Info("NO ADS !!! ");
}

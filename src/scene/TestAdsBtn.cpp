/*
 * Connects the button on its own object to the advert manager at start; without a manager a press
 * does nothing.
 */
#include "scene/TestAdsBtn.h"

#include "economy/AdsManager.h"
#include "platform/Button.h"

void TestAdsBtn::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.Subscribe([self = engine::Ref<TestAdsBtn>(this)] {
      // The component may be gone when the press comes.
      if (self) self->CallShowAds();
    });
}

void TestAdsBtn::CallShowAds() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

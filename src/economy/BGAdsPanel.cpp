#include "economy/BGAdsPanel.h"

#include "economy/AdsManager.h"
#include "economy/ShowAdsPurchase.h"

// An armed payment goes on with the new advert, or is disarmed if none can be shown.
void BGAdsPanel::OnClickShowAgainAds() {
  ShowAdsPurchase* payment = ShowAdsPurchase::Instance;
  if (payment && payment->ArmedForCurrentQuest())
    payment->ShowPaymentAdvert();
  else if (AdsManager::Instance)
    AdsManager::Instance->ShowAds();
}

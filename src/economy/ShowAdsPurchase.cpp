/*
 * Turns a click on the advert payment into an armed payment, after testing the balance and noting
 * which quest it is for. The arming lasts only while that quest stays current and an advert could
 * be shown.
 */
#include "economy/ShowAdsPurchase.h"

#include "economy/AdsManager.h"
#include "economy/CoinManager.h"
#include "quests/New_QuestManager.h"
#include "quests/TownControls.h"

ShowAdsPurchase* ShowAdsPurchase::Instance = nullptr;

void ShowAdsPurchase::Awake() {
  Instance = this;
}

void ShowAdsPurchase::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ShowAdsPurchase::ClickPurchaseAdsButton() {
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (!quests || !quests->currentQuest || !CoinManager::Instance) return;
  // A balance equal to the price passes: at a price of 300, 300 coins lead to the advert and 299
  // to the shop.
  if (CoinManager::Instance->Coins() < quests->currentQuest->coinAfter_ADS) {
    ShowShopPanel();
    return;
  }
  // Armed before the advert is asked for, because `ShowPaymentAdvert` takes the arming back when
  // none is shown.
  isAdsFinished = true;
  armedQuestIndex_ = quests->currentQuestIndex();
  ShowPaymentAdvert();
}

bool ShowAdsPurchase::ArmedForCurrentQuest() {
  const New_QuestManager* quests = New_QuestManager::Instance;
  if (isAdsFinished && (!quests || quests->currentQuestIndex() != armedQuestIndex_))
    isAdsFinished = false;
  return isAdsFinished;
}

void ShowAdsPurchase::ShowPaymentAdvert() {
  const bool shown = AdsManager::Instance && AdsManager::Instance->ShowAds();
  if (!shown) isAdsFinished = false;
}

#pragma once

#include <cstdint>

#include "platform/Component.h"

// The quest panel's advert payment: a watched advert pays the quest's advert price.
class ShowAdsPurchase : public engine::Component {
 public:
  static ShowAdsPurchase* Instance;

  // Armed: the next reward pays the current quest instead of the usual coins.
  bool isAdsFinished = false;

  void ClickPurchaseAdsButton();
  // Whether the payment is armed for the quest being played; one armed for a quest since
  // completed another way (paid with coins, say) is disarmed here.
  bool ArmedForCurrentQuest();
  // Shows an advert for the armed payment; when none can be shown the payment is disarmed,
  // so that a later advert started elsewhere cannot pay a quest without a balance test.
  void ShowPaymentAdvert();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int32_t armedQuestIndex_ = -1;
};

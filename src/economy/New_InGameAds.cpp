/*
 * Runs the cycle of rewarded adverts: a request stores an advert id, a show hands that id over
 * with callbacks, and the events that follow request the next advert. A reward either pays for the
 * armed quest and moves the story on, or adds coins. Closing without a reward, or failing to show,
 * brings up the incomplete panel.
 */
#include "economy/New_InGameAds.h"

#include "economy/CoinManager.h"
#include "economy/ShowAdsPurchase.h"
#include "flow/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"

New_InGameAds* New_InGameAds::Instance = nullptr;
// Shared by all instances, so an id obtained in one scene can be shown from the next. While it is
// empty, Show_Rewarded returns false.
std::string New_InGameAds::adId_Rewarded;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetIncompletePanelShown(bool shown) {
  if (GameManager::Instance) SetShown(GameManager::Instance->adsPanel_Incomplete, shown);
}

// A reward may arrive in a scene without a coin counter; the balance still changes.
void ChangeBalance(engine::Store& store, int64_t amount) {
  // Neither branch flushes. A caller that needs the change kept at once has to flush, as OnReward
  // does for earned coins.
  if (CoinManager::Instance)
    CoinManager::Instance->ChangeCoins(amount);
  else
    store.SetInt(CoinManager::kCoinsKey,
                 engine::AddSaturated(store.GetInt(CoinManager::kCoinsKey), amount));
}

}  // namespace

void New_InGameAds::Awake() {
  Instance = this;
  Request_Rewarded();
}

void New_InGameAds::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void New_InGameAds::Request_Rewarded() {
  world().log().Info("Request_Rewarded");
  isRewardedReady = true;
  // The answer can arrive after this component is destroyed, so the callbacks hold a reference and
  // test it before they touch anything.
  const engine::Ref<New_InGameAds> self(this);
  world().adverts().Request(
      rewarded_ZoneID,
      [self](const std::string& advertId) {
        if (!self) return;
        self->world().log().Info("onRewardedAd requestSuccess");
        adId_Rewarded = advertId;
      },
      [self](const std::string&) {
        if (!self) return;
        self->world().log().Info("onRewardedAd requestFailed");
        self->isRewardedReady = false;
      });
}

bool New_InGameAds::Show_Rewarded() {
  world().log().Info("Show_Rewarded");
  if (adId_Rewarded.empty()) return false;
  // Reset before the advert is handed over, so a reward from an earlier advert cannot hide the
  // incomplete panel for this one.
  rewardedSinceShow_ = false;
  const engine::Ref<New_InGameAds> self(this);
  engine::AdvertCallbacks callbacks;
  callbacks.onImpression = [self] {
    if (self) self->OnImpression();
  };
  callbacks.onClick = [self] {
    if (self) self->OnClick();
  };
  callbacks.onClose = [self](engine::AdvertCompletion completion) {
    if (self) self->OnClose(completion);
  };
  callbacks.onShowFailed = [self](const std::string& message) {
    if (self) self->OnShowFailed(message);
  };
  callbacks.onReward = [self] {
    if (self) self->OnReward();
  };
  world().adverts().Show(adId_Rewarded, std::move(callbacks));
  return true;
}

void New_InGameAds::OnImpression() {
  isRewardedReady = false;
  world().log().Info("onRewardedAd impression");
  Request_Rewarded();
}

void New_InGameAds::OnClick() {
  isRewardedReady = false;
  world().log().Info("onRewardedAd click");
  Request_Rewarded();
}

void New_InGameAds::OnClose(engine::AdvertCompletion completion) {
  isRewardedReady = false;
  Request_Rewarded();
  // The close and the reward may come in either order. If the reward came first, the panel stays
  // hidden; if it comes later, OnReward or PayArmedQuest hides the panel again.
  if (!rewardedSinceShow_) SetIncompletePanelShown(true);
  world().log().Info(std::string("onRewardedAd close: ") +
                     engine::AdvertCompletionName(completion));
}

void New_InGameAds::OnShowFailed(const std::string& message) {
  isRewardedReady = false;
  Request_Rewarded();
  SetIncompletePanelShown(true);
  world().log().Info("onRewardedAd showFailed: " + message);
}

void New_InGameAds::OnReward() {
  isRewardedReady = false;
  rewardedSinceShow_ = true;
  world().log().Info("onRewardedAd rewarded");
  ShowAdsPurchase* payment = ShowAdsPurchase::Instance;
  // An armed payment uses up the reward: the quest is paid for and rewardAmount is not added.
  if (payment && payment->ArmedForCurrentQuest()) {
    payment->isAdsFinished = false;
    PayArmedQuest();
  } else {
    // Coins the player earned must survive a kill right after.
    ChangeBalance(world().store(), rewardAmount);
    world().store().Flush();
    SetIncompletePanelShown(false);
  }
  Request_Rewarded();
}

void New_InGameAds::PayArmedQuest() {
  New_QuestManager* quests = New_QuestManager::Instance;
  const New_QuestData* quest = quests ? quests->currentQuest : nullptr;
  // Charged before NextQuest below, while currentQuest is still the quest being paid for. A price
  // of 50 changes the balance by -50, widened first so that the sign change cannot overflow.
  if (quest) ChangeBalance(world().store(), -int64_t{quest->coinAfter_ADS});
  if (GameManager* town = GameManager::Instance) {
    if (town->acceptQuest_AudioSource) town->acceptQuest_AudioSource->Play();
    SetShown(town->adsCoin, true);
    SetShown(town->adsPanel_Incomplete, false);
  }
  // Without a quest manager nothing has been charged, and only the sound and the panels above have
  // changed.
  if (!quests) return;
  quests->NextQuest();
  if (quests->questPanel) quests->questPanel->gameObject().SetActive(false);
}

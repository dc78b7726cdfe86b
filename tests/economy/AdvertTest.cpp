/*
 * Drives rewarded adverts through the booted town with a scripted platform and checks what each
 * outcome does to the coins, the quest and an armed payment. An advert starts either from
 * AdsManager::ShowAds, where a reward pays 500, or from the quest panel's advert button, where a
 * reward completes the quest for its advert price. ShowAdsPurchase's isAdsFinished tells the two
 * apart. Scripted reports reach the game in the next Step, so the tests step before looking for
 * their effect. The managers are found through static Instance pointers, so a town has to be
 * booted first.
 */
#include <gtest/gtest.h>

#include "economy/AdsManager.h"
#include "economy/EconomyTown.h"
#include "economy/New_InGameAds.h"
#include "economy/ShopPart.h"
#include "economy/ShowAdsPurchase.h"
#include "flow/GameManager.h"
#include "platform/AudioSource.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"

namespace {

using engine::AdvertCompletion;

constexpr int kPricedQuest = 1;  // a quest with an advert price

// The town with an advert loaded and, at a priced quest, its panel open.
struct AdvertTown {
  // Boot sends the advert request that Load then answers. The Step delivers the answer, and only
  // after it is there an advert to show.
  explicit AdvertTown(EconomyTown& t, int quest = kPricedQuest) : t(t) {
    t.Boot(quest);
    t.adverts.Load("ad-1");
    t.Step();
  }

  GameManager& gm() const { return *GameManager::Instance; }
  // Reads the quest that is current at the time of the call. Take the price before the payment
  // goes through, because that moves the game on to the next quest.
  int price() const { return New_QuestManager::Instance->currentQuest->coinAfter_ADS; }
  bool incompleteShown() const { return gm().adsPanel_Incomplete->activeSelf(); }
  // True means the button was there and could be pressed, not that an advert was shown: with too
  // few coins the same press opens the shop.
  bool PayWithAdvert() const {
    New_QuestManager::Instance->questPanel->InitializeQuestPanel();
    return EconomyTown::Press(t.world.Find("adsPurchaseButton"));
  }
  // Despite its name, the flag is set from the press until the payment completes or is dropped.
  // While it is set, a reward counts as payment for the quest.
  bool armed() const { return ShowAdsPurchase::Instance->isAdsFinished; }
  // A watched advert, its reward reported before or after its close, one report a frame.
  void Watch(bool rewardFirst) const {
    t.adverts.Impression();
    t.Step();
    if (rewardFirst) {
      t.adverts.Reward();
      t.Step();
    }
    // Close and reward fall in different frames, so with the reward last the close is handled
    // before the game has heard of any reward.
    t.adverts.Close(AdvertCompletion::Completed);
    t.Step();
    if (!rewardFirst) {
      t.adverts.Reward();
      t.Step();
    }
  }

  EconomyTown& t;
};

}  // namespace

TEST(Adverts, TheRequestUsesThePlacementFromContentAndAnswersComeBetweenFrames) {
  EconomyTown t;
  t.Boot(kPricedQuest);
  // Booting alone sends the request, before anyone asks to see an advert.
  ASSERT_EQ(t.adverts.requestedPlacements().size(), 1u);
  EXPECT_EQ(t.adverts.requestedPlacements()[0], "town-rewarded");
  t.adverts.Load("ad-7");
  EXPECT_FALSE(t.log.Contains("onRewardedAd requestSuccess"));  // not inside Load
  t.Step();
  EXPECT_TRUE(t.log.Contains("onRewardedAd requestSuccess"));
  EXPECT_EQ(New_InGameAds::adId_Rewarded, "ad-7");
}

TEST(Adverts, AStoryAdvertPaysExactly500AndLeavesNoIncompletePanelWhateverTheOrder) {
  for (bool rewardFirst : {true, false}) {
    SCOPED_TRACE(rewardFirst);
    EconomyTown t;
    // No payment is armed here, so the reward is the plain 500: 1000 starting coins become 1500.
    AdvertTown town(t, 5);
    ASSERT_TRUE(AdsManager::Instance->ShowAds());
    EXPECT_EQ(t.adverts.shownAdverts(), std::vector<std::string>{"ad-1"});
    town.Watch(rewardFirst);
    EXPECT_EQ(t.coins(), 1500);
    // Looks at the disk rather than the store's memory, because only flushed values survive a
    // kill.
    EXPECT_EQ(t.store.disk()->values.at("Coins"), engine::StoreValue(1500))
        << "earned coins survive a kill right after";
    EXPECT_FALSE(town.incompleteShown());
    EXPECT_EQ(t.questIndex(), 5);
    EXPECT_TRUE(t.log.Contains("onRewardedAd close: Completed"));
  }
}

TEST(Adverts, TheAdvertPaymentPaysTheAdvertPriceAndCompletesTheQuestWithout500) {
  for (bool rewardFirst : {true, false}) {
    SCOPED_TRACE(rewardFirst);
    EconomyTown t;
    AdvertTown town(t);
    const int price = town.price();
    ASSERT_TRUE(town.PayWithAdvert());
    EXPECT_TRUE(town.armed());
    ASSERT_EQ(t.adverts.shownAdverts().size(), 1u);
    town.Watch(rewardFirst);
    // Only the price is taken. Had the reward been paid as well, the balance would be 500 higher.
    EXPECT_EQ(t.coins(), 1000 - price);
    EXPECT_EQ(t.questIndex(), kPricedQuest + 1);
    EXPECT_FALSE(New_QuestManager::Instance->questPanel->gameObject().activeSelf());
    EXPECT_TRUE(town.gm().acceptQuest_AudioSource->isPlaying());
    EXPECT_TRUE(town.gm().adsCoin->activeSelf());
    EXPECT_FALSE(town.incompleteShown());
    EXPECT_FALSE(town.armed());
  }
}

TEST(Adverts, ThePaymentNeedsTheAdvertPriceInCoinsOrOpensTheShop) {
  const struct {
    // Coins missing from the price: 1 is one too few, while 0 leaves exactly the price, which is
    // enough.
    int belowPrice;
    bool shown;
  } cases[] = {{1, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.belowPrice);
    EconomyTown t;
    AdvertTown town(t);
    ASSERT_GT(town.price(), 0);
    t.store.SetInt("Coins", town.price() - c.belowPrice);
    town.PayWithAdvert();
    EXPECT_EQ(t.adverts.shownAdverts().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(town.gm().shopPanel->gameObject().activeSelf(), !c.shown);
    EXPECT_EQ(town.armed(), c.shown);
  }
}

TEST(Adverts, ClosingEarlyShowsThePanelAndShowingAgainFinishesTheArmedPayment) {
  EconomyTown t;
  AdvertTown town(t);
  const int price = town.price();
  town.PayWithAdvert();
  t.adverts.Impression();
  t.adverts.Close(AdvertCompletion::Skipped);
  t.Step();
  EXPECT_TRUE(town.incompleteShown());
  EXPECT_TRUE(t.log.Contains("onRewardedAd close: Skipped"));
  // Skipping keeps the payment armed, so the advert shown again still pays for this quest.
  EXPECT_TRUE(town.armed());
  EXPECT_EQ(t.questIndex(), kPricedQuest);
  // A new identifier lets the check below tell a fresh advert from the skipped one.
  t.adverts.Load("ad-2");
  t.Step();
  ASSERT_TRUE(EconomyTown::Press(t.world.Find("showAgainAdsButton")));
  EXPECT_EQ(t.adverts.shownAdverts().back(), "ad-2");
  // Reward and close are queued together here and handled within one Step, unlike in Watch.
  t.adverts.Reward();
  t.adverts.Close(AdvertCompletion::Completed);
  t.Step();
  EXPECT_FALSE(town.incompleteShown());
  EXPECT_EQ(t.coins(), 1000 - price);
  EXPECT_EQ(t.questIndex(), kPricedQuest + 1);
}

// An armed payment belongs to its quest: skipped, then paid for with coins, it must not let
// the next advert complete the next quest without paying its 500.
TEST(Adverts, APaymentForAQuestPaidWithCoinsInsteadLeavesTheNextAdvertItsReward) {
  constexpr int kQuest = 9;
  EconomyTown t;
  AdvertTown town(t, kQuest);
  // The coin price, not the advert price, because this quest ends up paid without an advert.
  const int price = New_QuestManager::Instance->currentQuest->coinRequirement;
  ASSERT_TRUE(town.PayWithAdvert());
  t.adverts.Impression();
  t.adverts.Close(AdvertCompletion::Skipped);
  t.Step();
  ASSERT_TRUE(town.incompleteShown());
  ASSERT_TRUE(EconomyTown::Press(t.world.Find("closeAdsPanelButton")));
  New_QuestManager::Instance->questPanel->InitializeQuestPanel();
  ASSERT_TRUE(EconomyTown::Press(t.world.Find("acceptButton")));
  // Taps through the dialogue until the quest changes. The limit of 60 turns a stuck dialogue into
  // a failed assertion instead of an endless loop.
  for (int tap = 0; tap < 60 && t.questIndex() == kQuest; ++tap) t.Tap();
  ASSERT_EQ(t.questIndex(), kQuest + 1);
  EXPECT_EQ(t.coins(), 1000 - price);
  t.adverts.Load("ad-2");
  t.Step();
  ASSERT_TRUE(AdsManager::Instance->ShowAds());  // the shop's "watch an advert for 500"
  town.Watch(true);
  EXPECT_EQ(t.questIndex(), kQuest + 1);
  EXPECT_EQ(t.coins(), 1000 - price + 500);
  EXPECT_FALSE(town.armed());
}

// An advert price at the bottom of the 32-bit range is negated through 64 bits: the balance
// stops at the top instead of wrapping round.
TEST(Adverts, TheLowestAdvertPriceIsPaidThrough64Bits) {
  EconomyTown t;
  AdvertTown town(t);
  ASSERT_TRUE(town.PayWithAdvert());
  // The price changes only after the press, so the check that the balance covers it has already
  // passed with the real one. Completion then computes 1000 + 2147483648 = 2147484648, which is
  // above INT32_MAX.
  const_cast<New_QuestData*>(New_QuestManager::Instance->currentQuest)->coinAfter_ADS = INT32_MIN;
  town.Watch(true);
  EXPECT_EQ(t.coins(), INT32_MAX);
}

// A failed show is treated like a skipped advert: the player may try again, so the payment has to
// stay armed.
TEST(Adverts, AFailedShowKeepsThePaymentArmedAndShowsThePanel) {
  EconomyTown t;
  AdvertTown town(t);
  town.PayWithAdvert();
  t.adverts.FailShow("no fill");
  t.Step();
  EXPECT_TRUE(town.incompleteShown());
  EXPECT_TRUE(t.log.Contains("onRewardedAd showFailed: no fill"));
  EXPECT_TRUE(town.armed());
}

// The readiness test passes, but nothing is shown and nothing comes back; the payment is
// disarmed, so a later story advert pays its 500 instead of completing the quest unasked.
TEST(Adverts, WithNoAdvertIdentifierYetNothingShowsAndThePaymentIsDisarmed) {
  EconomyTown t;
  // No Load follows, so the request is still unanswered and there is no identifier to show.
  t.Boot(kPricedQuest);
  ASSERT_TRUE(New_InGameAds::Instance->isRewardedReady);
  New_QuestManager::Instance->questPanel->InitializeQuestPanel();
  ASSERT_TRUE(EconomyTown::Press(t.world.Find("adsPurchaseButton")));
  EXPECT_TRUE(t.log.Contains("Show_Rewarded"));
  EXPECT_TRUE(t.adverts.shownAdverts().empty());
  EXPECT_FALSE(ShowAdsPurchase::Instance->isAdsFinished);
  t.adverts.Load("ad-1");
  t.Step();
  ASSERT_TRUE(AdsManager::Instance->ShowAds());
  t.adverts.Reward();
  t.Step();
  EXPECT_EQ(t.coins(), 1500);
  EXPECT_EQ(t.questIndex(), kPricedQuest);
}

TEST(Adverts, AFailedRequestLeavesNoAdvertUntilTheControllerIsCreatedAgain) {
  EconomyTown t;
  t.Boot(kPricedQuest);
  // The request sent during Boot is still waiting, which gives this call something to fail.
  t.adverts.FailRequests("offline");
  t.Step();
  EXPECT_TRUE(t.log.Contains("onRewardedAd requestFailed"));
  EXPECT_FALSE(New_InGameAds::Instance->isRewardedReady);
  t.log.Clear();
  EXPECT_FALSE(AdsManager::Instance->ShowAds());
  EXPECT_TRUE(t.log.Contains("NO ADS !!! "));
  EXPECT_EQ(t.adverts.waitingRequests(), 0u);  // no new request follows
  New_QuestManager::Instance->questPanel->InitializeQuestPanel();
  EconomyTown::Press(t.world.Find("adsPurchaseButton"));
  EXPECT_FALSE(ShowAdsPurchase::Instance->isAdsFinished);
}

TEST(Adverts, EveryReportRequestsTheNextAdvertAndAClickIsNoReward) {
  EconomyTown t;
  AdvertTown town(t, 5);
  AdsManager::Instance->ShowAds();
  t.adverts.Impression();
  t.adverts.Click();
  t.Step();
  EXPECT_TRUE(t.log.Contains("onRewardedAd click"));
  // One request for the impression and one for the click. The request from Boot no longer counts,
  // as Load answered it.
  EXPECT_EQ(t.adverts.waitingRequests(), 2u);
  EXPECT_EQ(t.coins(), 1000);
  EXPECT_TRUE(New_InGameAds::Instance->isRewardedReady);
}

TEST(Adverts, TheAdvertManagerOutlivesTheTownAndARewardInAnotherSceneStillPays) {
  EconomyTown t;
  AdvertTown town(t, 5);
  AdsManager::Instance->ShowAds();
  t.Open("Home_Yard");
  t.Step();
  ASSERT_NE(AdsManager::Instance, nullptr);
  t.adverts.Reward();
  t.Step();
  // coins() reads the store directly, so the check does not need the town that has been left.
  EXPECT_EQ(t.coins(), 1500);
}

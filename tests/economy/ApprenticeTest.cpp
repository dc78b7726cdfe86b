/*
 * Checks how the time since the apprentice's clock started turns into an offer of coins. The
 * elapsed seconds pick one of five groups, a number from that group is shown in Persian digits,
 * and collecting adds it to the balance and restarts the clock. The start is kept as a tick count
 * in decimal text under FakeShagerd_TimerStartTicks. It is read as the town starts, so tests that
 * need an old or broken clock write it before building ApprenticeTown. The others set timerStart
 * directly or advance the fake clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyTown.h"
#include "economy/Shagerd_M.h"
#include "flow/GameManager.h"
#include "platform/RtlText.h"

namespace {

constexpr int kApprenticeQuest = 5;

// The town at the apprentice's quest, with groups whose numbers name their bracket.
struct ApprenticeTown {
  explicit ApprenticeTown(EconomyTown& t) : t(t) {
    t.Boot(kApprenticeQuest);
    // With a single number in each group the pick is certain, so an offer of 3 can only have come
    // from group3.
    ShagerdOffers offers;
    offers.group1 = std::vector<int32_t>{1};
    offers.group2 = std::vector<int32_t>{2};
    offers.group3 = std::vector<int32_t>{3};
    offers.group4 = std::vector<int32_t>{4};
    offers.group5 = std::vector<int32_t>{5};
    // Upper bounds in seconds of the first four groups; group5 takes everything beyond 28800.
    offers.thresholds = {300, 1800, 7200, 28800};
    apprentice().SetOffers(offers);
    // The button shows only while the avatar stands in his zone, so the tests that press it rely
    // on this placement.
    t.PlaceAvatar(gm().shagerd->transform().position());
  }

  Shagerd_M& apprentice() const { return *Shagerd_M::Instance; }
  GameManager& gm() const { return *GameManager::Instance; }
  bool PressButton() const { return EconomyTown::Press(gm().shagerdBtn_UI); }
  std::string offer() const { return gm().collectedCoinText->text; }
  bool panelShown() const { return gm().shagerdActivePanel->activeSelf(); }
  // Opens the panel `seconds` after the clock's start and reads the offer.
  std::string OfferAfter(double seconds) const {
    // Rounds to whole ticks, so that a fraction such as 300.1 s becomes 3001000000 ticks and is
    // not cut one short. Negative seconds put the start in the future.
    apprentice().timerStart =
        t.clock.NowTicks() - std::llround(seconds * engine::Clock::kTicksPerSecond);
    apprentice().OpenShagerdPanel();
    return offer();
  }
  // A failed ASSERT returns from this method only; the calling test carries on.
  void Collect() const { ASSERT_TRUE(EconomyTown::Press(t.world.Find("collectShagerdButton"))); }

  EconomyTown& t;
};

}  // namespace

TEST(Apprentice, EachBoundBelongsToTheLowerBracket) {
  EconomyTown t;
  ApprenticeTown town(t);
  const struct {
    double seconds;
    const char* offer;
  } cases[] = {
      {0, "۱"},      {300, "۱"},   {300.1, "۲"},   {1800, "۲"}, {1800.1, "۳"}, {7200, "۳"},
      {7200.1, "۴"}, {28800, "۴"}, {28800.1, "۵"}, {1e7, "۵"},  {-60, "۱"}};  // the clock went back
                                                                              // during the visit
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(town.OfferAfter(c.seconds), c.offer);
  }
}

TEST(Apprentice, TheButtonShowsInHisZoneAndOpensAFreshOfferThatDiffersFromTheLast) {
  EconomyTown t;
  ApprenticeTown town(t);
  // With two numbers and no repeats the offers have to alternate, so six rounds would expose a
  // repeat.
  town.apprentice().group1 = std::vector<int32_t>{10, 20};
  const engine::Vector3 at = town.gm().shagerd->transform().position();
  ASSERT_TRUE(town.gm().shagerdBtn_UI->activeSelf());
  // Starts empty, so the first offer passes the comparison whatever it is.
  std::string last;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(town.PressButton());
    EXPECT_TRUE(town.panelShown());
    EXPECT_NE(town.offer(), last);
    last = town.offer();
    ASSERT_TRUE(EconomyTown::Press(t.world.Find("closeShagerdButton")));
    EXPECT_FALSE(town.panelShown());
  }
  EXPECT_TRUE(t.log.Contains("[Shagerd_M] Elapsed = 0.0 sec"));
  t.PlaceAvatar(at + engine::Vector3{20, 0, 0});
  EXPECT_FALSE(town.gm().shagerdBtn_UI->activeSelf());
}

// A lone number cannot differ from the last one, so the rule against repeats gives way to it. An
// empty group and an unset one behave alike: nothing is picked, and text and lastNumber stay as
// they were.
TEST(Apprentice, ASingleNumberIsOfferedEveryTimeAndAnEmptyGroupLeavesTheLastOffer) {
  EconomyTown t;
  ApprenticeTown town(t);
  EXPECT_EQ(town.OfferAfter(10), "۱");
  EXPECT_EQ(town.OfferAfter(10), "۱");
  town.apprentice().group2 = std::vector<int32_t>{};
  town.apprentice().group3.reset();
  EXPECT_EQ(town.OfferAfter(1000), "۱");
  EXPECT_EQ(town.OfferAfter(5000), "۱");
  EXPECT_EQ(town.apprentice().lastNumber, 1);
}

TEST(Apprentice, CollectsOncePerVisitAndTheClockSurvivesAKill) {
  // Held by pointer because Restart takes the old town over and returns a new one on the same
  // disk.
  auto t = std::make_unique<EconomyTown>();
  {
    // The block ends this helper before `t` is moved away, as it holds a reference to the town.
    ApprenticeTown town(*t);
    EXPECT_EQ(town.OfferAfter(2000), "۳");
    town.Collect();
    // 2000 s lies between 1800 and 7200, so group3 adds its 3 to the 1000 starting coins.
    EXPECT_EQ(t->coins(), 1003);
    EXPECT_EQ(town.offer(), "۰");
    EXPECT_FALSE(town.panelShown());
    EXPECT_TRUE(town.PressButton());  // the button still presses, but nothing opens
    EXPECT_FALSE(town.panelShown());
    EXPECT_EQ(t->store.disk()->values.at("FakeShagerd_TimerStartTicks"),
              engine::StoreValue(std::to_string(t->clock.NowTicks())));
  }
  t = Restart(std::move(t), 1800.5);
  ApprenticeTown town(*t);
  EXPECT_EQ(t->coins(), 1003);  // the collection flushed the balance too
  town.PressButton();
  EXPECT_EQ(town.offer(), "۳");
  // The old start would give 2000 + 1800.5 = 3800.5 s, which is group3 as well. Only this log line
  // proves that collecting restarted the clock.
  EXPECT_TRUE(t->log.Contains("[Shagerd_M] Elapsed = 1800.5 sec"));
}

TEST(Apprentice, WithoutASavedClockEachVisitStartsItAgain) {
  EconomyTown t;
  ApprenticeTown town(t);
  t.clock.Advance(400);
  town.PressButton();
  EXPECT_EQ(town.offer(), "۲");
  t.OpenTownAt(kApprenticeQuest);
  t.Step();
  // Opening the town again creates a new apprentice, so the numbers given to the first one are
  // gone.
  Shagerd_M::Instance->group1 = std::vector<int32_t>{1};
  t.PlaceAvatar(town.gm().shagerd->transform().position());
  town.PressButton();
  // Had the first visit's clock lived on, 400 s would have passed and the offer would come from
  // group2.
  EXPECT_EQ(town.offer(), "۱");
  // Opening the panel does not save the clock; only then can the next visit start afresh.
  EXPECT_FALSE(t.store.HasKey(Shagerd_M::PREF_TIMER_START));
}

// A clock that cannot be read, lies before the epoch (the elapsed time would overflow) or
// ahead of the device's (moved back), restarts now and is saved so at once: the apprentice
// then earns from now on, as after a collection, and a kill does not bring the old one back.
TEST(Apprentice, AnUnreadableOrFutureClockRestartsNow) {
  const engine::FakeClock reference;
  // One day ahead: 86400 s at 10,000,000 ticks each. The sum relies on every new FakeClock
  // starting at the same time.
  const std::string future = std::to_string(reference.NowTicks() + 86400LL * 10'000'000);
  // The texts with a trailing letter or a leading blank would pass a lenient number parser, which
  // stops at the x or skips the blank. The long run of nines does not fit in 64 bits.
  for (const std::string& saved :
       {std::string("abc"), std::string(""), std::string("12x"), std::string(" 5"),
        std::string("99999999999999999999999"), std::string("-9223372036854775808"),
        std::string("-1"), future}) {
    SCOPED_TRACE(saved);
    EconomyTown t;
    t.store.SetString("FakeShagerd_TimerStartTicks", saved);
    ApprenticeTown town(t);
    town.PressButton();
    EXPECT_EQ(town.offer(), "۱");
    EXPECT_TRUE(t.log.Contains("[Shagerd_M] Elapsed = 0.0 sec"));
    EXPECT_EQ(t.store.disk()->values.at("FakeShagerd_TimerStartTicks"),
              engine::StoreValue(std::to_string(t.clock.NowTicks())));
    ASSERT_TRUE(EconomyTown::Press(t.world.Find("closeShagerdButton")));
    // One second past the 300 s bound, which shows that time counts from the restart.
    t.clock.Advance(301);
    town.PressButton();
    EXPECT_EQ(town.offer(), "۲");
  }
}

TEST(Apprentice, AnOldValidClockIsKeptAndTheTypeDoesNotChangeTheOffer) {
  EconomyTown t;
  // 7300 s back is just past the 7200 s bound, hence group4 at the first press.
  t.store.SetString("FakeShagerd_TimerStartTicks",
                    std::to_string(t.clock.NowTicks() - 7300LL * 10'000'000));
  ApprenticeTown town(t);
  town.PressButton();
  EXPECT_EQ(town.offer(), "۴");
  town.apprentice().PurchaseVIPShagerd();
  ASSERT_TRUE(EconomyTown::Press(t.world.Find("closeShagerdButton")));
  town.PressButton();
  EXPECT_EQ(town.offer(), "۴");
}

TEST(Apprentice, ActivationStoresTypeAndCapAndFlushes) {
  EconomyTown t;
  ApprenticeTown town(t);
  town.apprentice().PurchaseNormalShagerd();
  EXPECT_TRUE(t.log.Contains("Normal_ShagerdType = Normal"));
  town.apprentice().PurchaseVIPShagerd();
  EXPECT_TRUE(t.log.Contains("VIP_ShagerdType = VIP"));
  // Both activations write the same keys, so the disk holds the values of the later one, VIP.
  const auto& disk = t.store.disk()->values;
  EXPECT_EQ(disk.at("ShagerdType"), engine::StoreValue(int32_t{2}));
  EXPECT_EQ(disk.at("ShagerdMaxCoins"), engine::StoreValue(int32_t{50000}));
  EXPECT_EQ(disk.at("ShagerdCollected"), engine::StoreValue(int32_t{0}));
  EXPECT_EQ(town.apprentice().CurrentShagerd.Type, ShagerdType::VIP);
}

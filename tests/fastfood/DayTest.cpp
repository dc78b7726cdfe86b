#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Customers.h"
#include "fastfood/Market.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"

namespace {

// Reads the disk instead of the store, so a value is found here only once it has been flushed. A
// missing key gives -1, which no expected coin total equals.
int32_t OnDisk(const Market& m, const std::string& key) {
  const auto& values = m.store.disk()->values;
  const auto it = values.find(key);
  return it == values.end() ? -1 : std::get<int32_t>(it->second);
}

std::string Served(const Market& m) {
  return m.world.Find("servedText")->GetComponent<engine::RtlText>()->text;
}

TEST(MarketDay, BanksOnlyPaidChecksAndPaysThemOnceWhenTimeRunsOut) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const FastFood::Item& wanted = *m.Wanted();
  m.Serve(m.OtherThan(wanted));
  EXPECT_EQ(m.Wanted(), &wanted);
  EXPECT_EQ(m.cashier().balance, 0);
  const int banked = m.ServeOrder();
  m.TapOn("doneButton");
  EXPECT_EQ(m.Shown("m_coinText"), engine::PersianNumber(banked));
  m.RunFor(1.05);
  const int unbanked = m.ServeOrder();  // complete, but never paid at the till
  m.RunFor(m.core().m_gameTime);

  EXPECT_TRUE(m.core().isOver);
  EXPECT_TRUE(m.Showing("m_gameOverPage"));
  EXPECT_EQ(m.Shown("m_timerText"), "۰");
  EXPECT_EQ(m.Shown("m_endCoinText"), engine::PersianNumber(banked));
  EXPECT_EQ(Served(m).substr(0, Served(m).find(' ')), "۱") << "only the banked order";
  EXPECT_EQ(m.Shown("balanceText"), engine::PersianNumber(Market::kCoins + banked));
  EXPECT_EQ(OnDisk(m, "Coins"), Market::kCoins + banked);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
  EXPECT_TRUE(m.log.Contains("market Coin = " + std::to_string(banked)));
  EXPECT_TRUE(m.log.Contains("all coins = " + std::to_string(Market::kCoins + banked)));

  // The page covers the shop: the lit done control, the pause control, the tabs and the
  // entries under it take no tap.
  m.TapOn("doneButton");
  m.TapOn("pauseButton");
  std::vector<bool> pagesShown;
  for (const FastFood::CategoryBase& c : m.core().Categories) {
    pagesShown.push_back(c.Menu->m_obj->activeSelf());
    m.TapOn(c.Button->gameObject());
    for (const auto& entry : c.Menu->m_items)
      if (entry->gameObject().activeInHierarchy()) m.TapOn(entry->gameObject());
  }
  EXPECT_EQ(m.core().coin, banked);
  EXPECT_EQ(m.cashier().balance, unbanked);
  EXPECT_EQ(m.world.timeScale(), 1);
  EXPECT_FALSE(m.Showing("m_pausePage"));
  for (std::size_t i = 0; i < pagesShown.size(); ++i)
    EXPECT_EQ(m.core().Categories[i].Menu->m_obj->activeSelf(), pagesShown[i]);
  m.RunFor(3);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
  EXPECT_EQ(m.store.GetInt("Coins"), Market::kCoins + banked);
}

TEST(MarketDay, AnEmptyDayPaysNothingButStillFlushes) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(m.core().m_gameTime + 0.1);
  EXPECT_TRUE(m.log.Contains("market Coin = 0"));
  // The total is unchanged, but finding it on disk proves that the flush happened even with
  // nothing earned.
  EXPECT_EQ(OnDisk(m, "Coins"), Market::kCoins);
}

// Ending the day early closes it as the clock would: the summary shows what the day took and
// served and waits for the player, the clock running out under it pays nothing more, and its
// button goes back to town.
TEST(MarketDay, EndingEarlyShowsTheDaysSummaryAndPaysOnce) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1.05);
  const int items = static_cast<int>(m.customers().current->Items.size());
  const int banked = m.ServeOrder();
  m.TapOn("doneButton");
  m.core().timer = 0.5f;
  m.TapOn("pauseButton");
  EXPECT_EQ(m.world.timeScale(), 0);
  m.TapOn("exitButton");
  EXPECT_EQ(m.world.timeScale(), 1);
  EXPECT_FALSE(m.Showing("m_pausePage"));
  EXPECT_TRUE(m.Showing("m_gameOverPage"));
  EXPECT_EQ(m.Shown("m_endCoinText"), engine::PersianNumber(banked));
  EXPECT_EQ(Served(m), "۱ مشتری، " + engine::PersianNumber(items) + " قلم");
  EXPECT_EQ(OnDisk(m, "Coins"), Market::kCoins + banked);

  m.RunFor(3);
  EXPECT_EQ(m.world.activeScene()->name(), scenes::kMarket);
  EXPECT_TRUE(m.Showing("m_gameOverPage"));
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
  m.TapOn("backToTownButton");
  m.RunFor(1.1);
  EXPECT_EQ(m.world.activeScene()->name(), scenes::kGameplay);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
  EXPECT_EQ(OnDisk(m, "Coins"), Market::kCoins + banked);
}

TEST(MarketDay, RestartFromThePausePageFadesIntoAFreshDayWithoutPaying) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.ServeOrder();
  m.TapOn("doneButton");
  m.TapOn("pauseButton");
  m.TapOn("restartButton");
  m.RunFor(1.1);
  ASSERT_EQ(m.world.activeScene()->name(), scenes::kMarket);
  EXPECT_EQ(m.core().coin, 0);
  EXPECT_EQ(m.Shown("m_coinText"), "۰");
  EXPECT_GT(m.core().timer, m.core().m_gameTime - 0.2f);
  EXPECT_EQ(m.LogCount("market Coin = "), 0);
  EXPECT_EQ(m.store.GetInt("Coins"), Market::kCoins);
}

// Sent to the background, a running day pauses until the player resumes it; a day that is
// over, or already held still, is left as it is.
TEST(MarketDay, GoingToTheBackgroundPausesARunningDayOnly) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  m.RunFor(1);
  m.world.EnterBackground();
  EXPECT_TRUE(m.Showing("m_pausePage"));
  const float left = m.core().timer;
  m.RunFor(3);
  EXPECT_EQ(m.core().timer, left);
  m.TapOn("resumeButton");
  EXPECT_FALSE(m.Showing("m_pausePage"));
  m.RunFor(1);
  EXPECT_LT(m.core().timer, left);

  m.core().timer = 0.01f;
  m.RunFor(0.1);
  ASSERT_TRUE(m.core().isOver);
  m.world.EnterBackground();
  EXPECT_FALSE(m.Showing("m_pausePage"));
  EXPECT_EQ(m.world.timeScale(), 1);
}

TEST(MarketDay, GoingBackFromTheEndOfTheDayPaysNoMore) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  const int banked = m.ServeOrder();
  m.TapOn("doneButton");
  // The day ends and pays during this run, so the trip back to town has nothing left to pay.
  m.RunFor(m.core().m_gameTime);
  m.TapOn("backToTownButton");
  m.RunFor(1.1);
  EXPECT_EQ(m.world.activeScene()->name(), scenes::kGameplay);
  EXPECT_EQ(m.store.GetInt("Coins"), Market::kCoins + banked);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
}

// Going to work completes the quest that sends the player there, once: a visit made earlier
// (the post's button shows at the grocer's quests) neither skips the quest in play nor uses
// up the departure, and a game saved with it used up too early still completes quest 4.
TEST(MarketDay, OnlyTheDepartureAtTheMarketQuestAdvancesIt) {
  struct Case {
    int index;
    int usedBefore;  // "MarketLoadedBefore" as saved
    int after;       // the index once back in town
  };
  for (const Case& c :
       {Case{2, 0, 2}, Case{3, 0, 3}, Case{4, 0, 5}, Case{4, 1, 5}, Case{5, 1, 5}, Case{6, 0, 6}}) {
    SCOPED_TRACE(testing::Message() << "quest " << c.index << ", used " << c.usedBefore);
    Market m;
    m.SetVisited();
    m.store.SetInt("MarketLoadedBefore", c.usedBefore);
    m.OpenTownAt(c.index);
    m.Step();
    GameManager::Instance->FadeAndReloadMarketScene();
    m.RunFor(GameManager::kMarketDelaySeconds + 0.05);
    ASSERT_EQ(m.world.activeScene()->name(), scenes::kMarket);
    if (c.after > c.index) {
      EXPECT_EQ(OnDisk(m, "currentQuestIndex"), c.after) << "flushed";
    }
    m.TapOn("pauseButton");
    m.TapOn("exitButton");
    m.TapOn("backToTownButton");
    m.RunFor(1.1);
    ASSERT_EQ(m.world.activeScene()->name(), scenes::kGameplay);
    EXPECT_EQ(m.questIndex(), c.after);
    EXPECT_EQ(m.store.GetInt("MarketLoadedBefore"), c.after > c.index ? 1 : c.usedBefore);
  }
}

}  // namespace

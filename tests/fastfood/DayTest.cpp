#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Market.h"
#include "fastfood/UI_MenuButton.h"
#include "fastfood/UI_MenuCategory.h"
#include "fastfood/UI_MenuItem.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/PersianDigits.h"

namespace {

int32_t OnDisk(const Market& m, const std::string& key) {
  const auto& values = m.store.disk()->values;
  const auto it = values.find(key);
  return it == values.end() ? -1 : std::get<int32_t>(it->second);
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
  EXPECT_EQ(OnDisk(m, "Coins"), Market::kCoins);
}

TEST(MarketDay, LeavingEarlyPaysOnceAndTheTimerEndingUnderTheFadePaysNothingMore) {
  Market m;
  m.SetVisited();
  m.OpenMarket();
  const int banked = m.ServeOrder();
  m.TapOn("doneButton");
  m.core().timer = 0.5f;  // runs out during the fade
  m.TapOn("pauseButton");
  EXPECT_EQ(m.world.timeScale(), 0);
  m.TapOn("exitButton");
  EXPECT_EQ(m.world.timeScale(), 1);
  EXPECT_EQ(m.store.GetInt("Coins"), Market::kCoins + banked);
  EXPECT_TRUE(m.Showing("fadeImage"));
  m.TapOn("exitButton");  // under the fade now
  m.RunFor(0.8);
  EXPECT_EQ(m.world.activeScene()->name(), scenes::kMarket);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
  m.RunFor(0.3);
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
  m.RunFor(m.core().m_gameTime);
  m.TapOn("backToTownButton");
  m.RunFor(1.1);
  EXPECT_EQ(m.world.activeScene()->name(), scenes::kGameplay);
  EXPECT_EQ(m.store.GetInt("Coins"), Market::kCoins + banked);
  EXPECT_EQ(m.LogCount("market Coin = "), 1);
}

// The first departure completes the quest that sends the player to work; the day's exit
// brings the player back, and later departures leave the index alone.
TEST(MarketDay, OnlyTheFirstDepartureToWorkAdvancesTheQuest) {
  Market m;
  m.SetVisited();
  m.OpenTownAt(3);
  m.Step();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    GameManager::Instance->FadeAndReloadMarketScene();
    EXPECT_EQ(m.questIndex(), 4);
    m.RunFor(GameManager::kMarketDelaySeconds + 0.05);
    ASSERT_EQ(m.world.activeScene()->name(), scenes::kMarket);
    m.TapOn("pauseButton");
    m.TapOn("exitButton");
    m.RunFor(1.1);
    ASSERT_EQ(m.world.activeScene()->name(), scenes::kGameplay);
    EXPECT_EQ(m.questIndex(), 4);
    EXPECT_EQ(m.store.GetInt("MarketLoadedBefore"), 1);
  }
}

}  // namespace

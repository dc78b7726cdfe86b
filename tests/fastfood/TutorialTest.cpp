#include <gtest/gtest.h>

#include "fastfood/Cashier.h"
#include "fastfood/Core.h"
#include "fastfood/Market.h"
#include "flow/SceneNames.h"

namespace {

// Two visits in one run of the game, then the game started again on what the first run left
// on the device (it was never closed: a kill).
TEST(MarketTutorial, ShowsOnTheFirstVisitOnlyAndFreezesTheDayUntilDismissed) {
  auto disk = std::make_shared<engine::MemoryDisk>();
  Market first(disk);
  first.OpenMarket();
  first.Step();
  EXPECT_TRUE(first.log.Contains("prefkey = MarketVisited"));
  first.RunFor(1.85);
  EXPECT_FALSE(first.Showing("tutorialPage"));
  first.RunFor(0.2);
  ASSERT_TRUE(first.Showing("tutorialPage"));
  EXPECT_EQ(first.world.timeScale(), 0);
  EXPECT_EQ(std::get<int32_t>(disk->values.at("MarketVisited")), 1);

  const float frozen = first.core().timer;
  first.RunFor(2);
  EXPECT_EQ(first.core().timer, frozen);
  const FastFood::Item* wanted = first.Wanted();
  ASSERT_NE(wanted, nullptr);
  first.Serve(*wanted);  // under the page
  EXPECT_EQ(first.Wanted(), wanted);
  EXPECT_EQ(first.cashier().balance, 0);

  first.TapOn("tutorialOk");
  EXPECT_FALSE(first.Showing("tutorialPage"));
  EXPECT_EQ(first.world.timeScale(), 1);
  first.RunFor(0.5);
  EXPECT_LT(first.core().timer, frozen);

  first.TapOn("pauseButton");
  first.TapOn("restartButton");
  first.RunFor(1.1);
  ASSERT_EQ(first.world.activeScene()->name(), scenes::kMarket);
  first.RunFor(3);
  EXPECT_FALSE(first.Showing("tutorialPage"));
  EXPECT_EQ(first.world.timeScale(), 1);

  Market restarted(disk);
  restarted.OpenMarket();
  restarted.RunFor(3);
  EXPECT_FALSE(restarted.Showing("tutorialPage"));
  EXPECT_EQ(restarted.world.timeScale(), 1);
}

}  // namespace

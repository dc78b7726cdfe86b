#include <gtest/gtest.h>

#include <vector>

#include "content/ContentLoader.h"
#include "economy/CoinManager.h"
#include "economy/Gameplay_Capacity.h"
#include "support/TestWorld.h"

namespace {

// What one day at the fast-food counter pays a player who serves steadily (the autoplay's day
// pays about this much).
constexpr int kDayAtTheMarket = 660;
// The story itself sends the player to work: three orders for the grocer, then one day.
constexpr int kOrdersOfQuest3 = 3;

struct Shortages {
  int occasions = 0;  // purchases the player could not pay when they came
  int extraDays = 0;  // days of work they took to pay them
};

// A player who never works unless a purchase is out of reach, and then works whole days at the
// market until it is paid.
Shortages PlayWithoutWorking(const std::vector<New_QuestData>& quests, int dayPays) {
  Shortages s;
  int coins = CoinManager::kStartingCoins;
  for (size_t i = 0; i < quests.size(); ++i) {
    if (i == 3) coins += kOrdersOfQuest3 * Gameplay_Capacity::kCoinsPerCircle;
    if (i == 4) coins += dayPays;
    const int price = quests[i].coinRequirement;
    if (price <= 0) continue;
    if (coins < price) ++s.occasions;
    for (; coins < price; coins += dayPays) ++s.extraDays;
    coins -= price;
  }
  return s;
}

// The "not enough coins" dialogues play once or twice for a player who never works, and a day
// at the market is worth it: a few of them cover the story.
TEST(PriceBalance, APlayerWhoNeverWorksRunsShortOnceOrTwice) {
  const content::LoadedContent loaded = content::LoadContent(ContentDir());
  ASSERT_TRUE(loaded.ok());
  const auto& quests = loaded.content->quests;
  // From a steady day to a day nearly twice as good.
  for (const int day : {kDayAtTheMarket, kDayAtTheMarket * 5 / 4, kDayAtTheMarket * 3 / 2,
                        kDayAtTheMarket * 9 / 5}) {
    SCOPED_TRACE(testing::Message() << "a day pays " << day);
    const Shortages s = PlayWithoutWorking(quests, day);
    EXPECT_GE(s.occasions, 1);
    EXPECT_LE(s.occasions, 2);
    EXPECT_LE(s.extraDays, 3);
  }
  for (const New_QuestData& quest : quests) {
    if (quest.coinRequirement <= 0) continue;
    EXPECT_TRUE(quest.dontHaveEnoughCoinDialogues && !quest.dontHaveEnoughCoinDialogues->empty())
        << quest.questName << " has nothing to say when the player is short";
  }
}

}  // namespace

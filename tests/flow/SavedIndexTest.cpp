#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "characters/PlayerMovement.h"
#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "gifts/FetchGifts.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestArrowController.h"
#include "support/Town.h"

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();

int LinesStartingWith(const Town& town, std::string_view start) {
  return static_cast<int>(std::count_if(town.log.lines().begin(), town.log.lines().end(),
                                        [&](const auto& l) { return l.text.starts_with(start); }));
}

// A saved index below the list (or past it) sets no quest up, says so once, and the town
// still runs: completing shows the end panel and accepting does nothing.
TEST(SavedIndex, OutsideTheListSetsNothingUpAndSaysSoOnce) {
  for (const int32_t saved : {-1, -46, kBottom, 47, kTop}) {
    SCOPED_TRACE(saved);
    Town town;
    town.OpenTownAt(saved);
    town.RunFor(0.5);
    New_QuestManager& quests = *New_QuestManager::Instance;
    EXPECT_EQ(quests.currentQuest, nullptr);
    EXPECT_EQ(LinesStartingWith(town, "Saved quest index " + std::to_string(saved)), 1);
    quests.AcceptQuest();
    quests.NextQuest();
    town.Step();
    EXPECT_EQ(town.questIndex(), saved);
    EXPECT_TRUE(GameManager::Instance->endGamePanel->activeSelf());
  }
}

// Every "next" of a saved counter stops at the 32-bit top instead of wrapping round.
TEST(SavedIndex, AdvancingStopsAtTheTop) {
  Town town;
  town.OpenTownAt(kTop);
  town.Step();
  GameManager::Instance->FadeAndReloadMarketScene();
  EXPECT_EQ(town.questIndex(), kTop);

  town.store.SetInt("MarketLoadedBefore", 0);
  town.OpenTownAt(5);
  town.Step();
  New_QuestManager::Instance->SetPreviousQuestIndex(kTop);
  New_QuestManager::Instance->NextQuest();
  EXPECT_EQ(town.questIndex(), 6);
  EXPECT_EQ(town.store.GetInt("previousQuestIndex"), kTop);
}

// A coin gift collected in the menu keeps the balance within the 32-bit range.
TEST(SavedIndex, AMenuCoinGiftStopsAtTheTop) {
  Town town;
  town.Open("Menu");
  town.Step();
  CoinManager::Instance->SetCoins(kTop - 5);
  Norvane::FetchGifts::OnCollected.Invoke(-1, 10);
  EXPECT_EQ(CoinManager::Instance->Coins(), kTop);
}

}  // namespace

#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "economy/ShopPart.h"
#include "flow/EndingPageTaps.h"
#include "flow/GameManager.h"
#include "platform/Button.h"
#include "quests/New_QuestManager.h"
#include "support/Town.h"

namespace {

// One row of the table: the index to save and what the town must then show. Negative numbers are
// markers here, so a row cannot stand for a negative saved index.
struct Resume {
  const char* name;
  int index;  // -1: the number of quests; -2: past it
  bool apprentice, gateOpen, lantern;
  int indexAfter;  // -1: unchanged
};

class TownResume : public testing::TestWithParam<Resume> {};

TEST_P(TownResume, DressesTheTownForTheSavedIndex) {
  Town town;
  const int n = static_cast<int>(town.content().quests.size());
  const Resume& r = GetParam();
  // Resolves the markers against the real list: with 47 quests, -1 gives 47 and -2 gives 50.
  const int saved = r.index == -1 ? n : r.index == -2 ? n + 3 : r.index;
  town.OpenTownAt(saved);
  town.Step();
  EXPECT_EQ(town.questIndex(), r.indexAfter == -1 ? saved : r.indexAfter);
  const GameManager& gm = *GameManager::Instance;
  EXPECT_EQ(gm.shagerd->activeSelf(), r.apprentice);
  EXPECT_EQ(gm.openedGate->activeSelf(), r.gateOpen);
  // The gates are opposites, and so are the two avatars below: exactly one of each pair is active.
  EXPECT_EQ(gm.closedGate->activeSelf(), !r.gateOpen);
  EXPECT_EQ(gm.player_Fanoos->gameObject().activeSelf(), r.lantern);
  EXPECT_EQ(gm.player->gameObject().activeSelf(), !r.lantern);
  EXPECT_FALSE(gm.shopPanel->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TownResume,
    // 39 rolls back to 38 before the quest manager dresses the gate, so it stays closed.
    testing::Values(Resume{"Quest5", 5, true, false, false, -1},
                    Resume{"Quest39", 39, true, false, false, 38},
                    Resume{"Quest41", 41, true, true, true, -1},
                    Resume{"EndOfList", -1, true, true, true, -1},
                    Resume{"PastTheEnd", -2, true, true, true, -1}),
    [](const testing::TestParamInfo<Resume>& info) { return info.param.name; });

TEST(TownResume, SecondQuestSetUpLeavesTheAvatarWhereItIs) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  GameManager& gm = *GameManager::Instance;
  ASSERT_TRUE(gm.isPlayerSpawned);
  const engine::Vector3 moved = gm.player->transform().position() + engine::Vector3{3, 0, 0};
  gm.player->transform().SetPosition(moved);
  // The first set-up has already placed the avatar and set isPlayerSpawned; this second one must
  // not pull it back from the 3 units it was moved.
  New_QuestManager::Instance->StartQuest();
  EXPECT_EQ(gm.player->transform().position(), moved);
}

// Night falls in the street: the lantern is taken up where Rahim stands, while a game resumed
// at night finds him with it at its own place.
TEST(TownResume, TheLanternGoesOnFromWhereRahimStood) {
  Town resumed;
  resumed.OpenTownAt(41);
  resumed.Step();
  const engine::Vector3 own = GameManager::Instance->player_Fanoos->transform().position();
  EXPECT_FLOAT_EQ(own.x, 400) << "the layout's place";

  Town town;
  town.OpenTownAt(40);
  town.Step();
  GameManager& gm = *GameManager::Instance;
  const engine::Vector3 stood = gm.player->transform().position() + engine::Vector3{3, 0, 1};
  gm.player->transform().SetPosition(stood);
  New_QuestManager::Instance->NextQuest();
  town.Step();
  ASSERT_TRUE(gm.player_Fanoos->gameObject().activeSelf());
  EXPECT_EQ(gm.player_Fanoos->transform().position(), stood);
}

// The departure covers the town and opens the market after its wait; at the market's quest
// it completes that quest.
TEST(TownResume, MarketDepartureCoversTheTownAndCompletesTheMarketQuest) {
  Town town;
  town.OpenTownAt(GameManager::kMarketQuestIndex);
  town.Step();
  GameManager::Instance->FadeAndReloadMarketScene();
  EXPECT_EQ(town.questIndex(), GameManager::kMarketQuestIndex + 1);
  EXPECT_EQ(town.store.GetInt("MarketLoadedBefore"), 1);
  EXPECT_TRUE(GameManager::Instance->blackPage->activeSelf());
  town.RunFor(GameManager::kMarketDelaySeconds - 0.1);
  EXPECT_EQ(town.world.activeScene()->name(), "Gameplay");
  town.RunFor(0.15);
  ASSERT_EQ(town.world.activeScene()->name(), "Market");
}

TEST(TownResume, PauseFreezesTheMenuWaitAndLeavingResetsTheScale) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  GameManager::Instance->LoadMainMenu();
  town.world.SetTimeScale(0);
  // Longer than the menu's 6 s wait, so only the zero time scale can be holding it back.
  town.RunFor(10);
  EXPECT_EQ(town.world.activeScene()->name(), "Gameplay");
  // This way out does not sit through the frozen wait: it restores the scale at once and the menu
  // is there a frame later.
  GameManager::Instance->LoadMenu_Pause();
  EXPECT_EQ(town.world.timeScale(), 1);
  town.Step();
  EXPECT_EQ(town.world.activeScene()->name(), "Menu");
}

}  // namespace

namespace {

// The ending's own 4.5 s wait opens the menu before the town controller's 6 s one.
// The page takes taps after 4.5 s, and the menu opens at the tap, not by itself.
TEST(TownResume, EndOfTheListShowsTheEndingThenTheMenu) {
  Town town;
  town.OpenTownAt(static_cast<int>(town.content().quests.size()));
  town.Step();
  engine::GameObject& page = *GameManager::Instance->endGamePanel;
  EXPECT_TRUE(page.activeSelf());
  town.RunFor(4.4);
  EXPECT_FALSE(page.GetComponent<EndingPageTaps>()->takingTaps());
  town.RunFor(0.2);
  EXPECT_TRUE(page.GetComponent<EndingPageTaps>()->takingTaps());
  town.RunFor(10);
  EXPECT_EQ(town.world.activeScene()->name(), "Gameplay");
  ASSERT_TRUE(page.GetComponent<engine::Button>()->Press());
  town.Step();
  EXPECT_EQ(town.world.activeScene()->name(), "Menu");
}

}  // namespace

namespace {

TEST(TownButtons, ShopButtonOpensTheShopAndWorkButtonLeavesForTheMarket) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  GameManager& gm = *GameManager::Instance;
  ASSERT_TRUE(gm.goShop_Btn->activeSelf());
  ASSERT_TRUE(gm.goShop_Btn->GetComponent<engine::Button>()->Press());
  EXPECT_TRUE(gm.shopPanel->gameObject().activeSelf());
  // Switched on by hand, so the press does not depend on whether the town offers work at quest 5.
  gm.goWork_UIBtn->SetActive(true);
  ASSERT_TRUE(gm.goWork_UIBtn->GetComponent<engine::Button>()->Press());
  EXPECT_TRUE(gm.blackPage->activeSelf());
  town.RunFor(3.05);
  EXPECT_EQ(town.world.activeScene()->name(), "Market");
}

}  // namespace

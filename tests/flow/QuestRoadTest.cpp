#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/CoinManager.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "flow/TownInput.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"

namespace {

bool DialogueOver() {
  return Vorra_DialogueManager::Instance && !Vorra_DialogueManager::Instance->isDialogueActive;
}

bool Shown(Town& town, std::string_view name) {
  return town.world.Find(name) != nullptr;
}

// Quest 1 of the shipped story: buy flowers (200 coins) at the quest place.
class QuestRoad : public testing::Test {
 protected:
  void SetUp() override {
    town.OpenTownAt(1);
    town.Step();
    quest = &town.content().quests[1];
  }

  // Walks into the quest place, presses its button and taps the opening dialogue through.
  void OpenTheQuest() {
    ASSERT_FALSE(Shown(town, "BuyBtn"));
    ASSERT_TRUE(WalkTo(town, *GameManager::Instance->player, quest->questPos));
    ASSERT_TRUE(Shown(town, "BuyBtn"));
    ASSERT_TRUE(PressButton(town, "BuyBtn"));
    ASSERT_TRUE(TapUntil(town, [&] { return Shown(town, "questPanel"); }));
  }

  Town town;
  const New_QuestData* quest = nullptr;
};

TEST_F(QuestRoad, AcceptingWithEnoughCoinsPaysAndMovesToTheNextQuest) {
  OpenTheQuest();
  ASSERT_EQ(CoinManager::Instance->Coins(), CoinManager::kStartingCoins);
  ASSERT_TRUE(PressButton(town, "acceptButton"));
  EXPECT_EQ(CoinManager::Instance->Coins(), CoinManager::kStartingCoins - quest->coinRequirement);
  EXPECT_EQ(town.questIndex(), 1);
  ASSERT_TRUE(TapUntil(town, [&] { return town.questIndex() == 2; }));
  town.Step();
  EXPECT_EQ(New_QuestManager::Instance->currentQuest, &town.content().quests[2]);
  // The previous index counts on its own: unset (-1) on this resume, one step on now.
  EXPECT_EQ(town.store.GetInt("previousQuestIndex", -1), 0);
}

TEST_F(QuestRoad, ClosingThePanelInThePlaceOffersTheQuestAgain) {
  OpenTheQuest();
  ASSERT_TRUE(PressButton(town, "closeQuestPanelButton"));
  town.Step();
  EXPECT_FALSE(Shown(town, "questPanel"));
  EXPECT_TRUE(Shown(town, "BuyBtn")) << "the avatar still stands in the ring";
  ASSERT_TRUE(PressButton(town, "BuyBtn"));
  EXPECT_TRUE(TapUntil(town, [&] { return Shown(town, "questPanel"); }));
}

TEST_F(QuestRoad, ExactlyThePriceLeavesNothing) {
  CoinManager::Instance->SetCoins(quest->coinRequirement);
  OpenTheQuest();
  ASSERT_TRUE(PressButton(town, "acceptButton"));
  EXPECT_EQ(CoinManager::Instance->Coins(), 0);
}

TEST_F(QuestRoad, TooFewCoinsPlaysTheDialogueThenOpensTheShop) {
  CoinManager::Instance->SetCoins(quest->coinRequirement - 1);
  OpenTheQuest();
  ASSERT_TRUE(PressButton(town, "acceptButton"));
  EXPECT_FALSE(GameManager::Instance->shopPanel->gameObject().activeSelf());
  ASSERT_TRUE(TapUntil(town, [&] {
    return DialogueOver() && GameManager::Instance->shopPanel->gameObject().activeSelf();
  }));
  EXPECT_EQ(CoinManager::Instance->Coins(), quest->coinRequirement - 1);
  EXPECT_EQ(town.questIndex(), 1);
}

// The compass tutorial shows when quest 1 starts; the purchase tutorial takes its place
// when the panel opens, and goes once the quest is bought.
TEST_F(QuestRoad, OneTutorialLabelAtATimeEachGoneWhenItsQuestIsDone) {
  ASSERT_TRUE(Shown(town, "qotbTutorial"));
  OpenTheQuest();
  EXPECT_TRUE(Shown(town, "buyTutorial"));
  EXPECT_FALSE(Shown(town, "qotbTutorial"));
  ASSERT_TRUE(PressButton(town, "acceptButton"));
  ASSERT_TRUE(TapUntil(town, [&] { return town.questIndex() == 2; }));
  town.Step();
  EXPECT_FALSE(Shown(town, "buyTutorial"));
  EXPECT_FALSE(Shown(town, "qotbTutorial"));
}

// Standing in the ring the compass hint led to, the hint names the button to press there;
// walked off, it leads again.
TEST_F(QuestRoad, InTheRingTheHintNamesTheButtonToPress) {
  const auto hint = [&] {
    town.Step();
    return town.world.Find("qotbTutorial")->GetComponent<engine::RtlText>()->text;
  };
  const std::string away = hint();
  PlayerMovement& avatar = *GameManager::Instance->player;
  ASSERT_TRUE(WalkTo(town, avatar, quest->questPos));
  ASSERT_TRUE(Shown(town, "BuyBtn"));
  const std::string press = town.world.Find("BuyBtn")->GetComponent<engine::RtlText>()->text;
  EXPECT_NE(hint().find("«" + press + "»"), std::string::npos) << hint();
  ASSERT_TRUE(WalkTo(town, avatar, quest->questPos + engine::Vector3{8, 0, -3}));
  EXPECT_EQ(hint(), away);
}

}  // namespace

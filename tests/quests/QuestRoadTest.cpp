#include <gtest/gtest.h>

#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "platform/Button.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "quests/QuestTown.h"

namespace {

constexpr int kQuest = 9;

class QuestRoad : public ::testing::Test {
 protected:
  // Walks in, presses the one button and taps through the opening dialogue.
  void OpenQuest(int coins) {
    town.Open(kQuest, kQuest - 1, coins);
    ASSERT_TRUE(town.WalkIntoQuestPlace());
    ASSERT_TRUE(town.PressQuestButton());
    ASSERT_TRUE(town.DialogueOpen());
    ASSERT_TRUE(town.TapThroughDialogue());
  }

  bool PanelShown() const { return town.quests().questPanel->gameObject().activeSelf(); }
  bool ShopShown() const { return town.town().shopPanel->gameObject().activeSelf(); }

  QuestTown town;
};

TEST_F(QuestRoad, PayingExactlyThePriceLeavesNothingAndSetsUpTheNextQuest) {
  town.story[kQuest].questActivateButton = QuestType::Buy;
  town.story[kQuest].coinRequirement = 250;
  OpenQuest(250);

  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(town.quests().questPanel->coinRequirementText->text, "250");
  EXPECT_EQ(town.quests().questPanel->questInfoText->text, "about quest 9");
  ASSERT_TRUE(town.Accept());
  EXPECT_EQ(town.coins(), 0);
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(town.DialogueOpen()) << "the after-purchase dialogue";
  EXPECT_EQ(town.current(), kQuest);

  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_EQ(town.current(), kQuest + 1);
  EXPECT_EQ(town.previous(), kQuest);
  EXPECT_EQ(town.quests().currentQuest, &town.story[kQuest + 1]);
  EXPECT_EQ(town.quests().currentQuestText->text, "quest 10");
  EXPECT_TRUE(town.LogHas("CurrentQuestIndex_Start = 10"));
  EXPECT_TRUE(town.LogHas("BEFORE currentIndex = 9"));
}

TEST_F(QuestRoad, TooFewCoinsPlaysTheDialogueThenOpensTheShop) {
  town.story[kQuest].dontHaveEnoughCoinDialogues = town.Dialogue(2);
  OpenQuest(99);

  ASSERT_TRUE(town.Accept());
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(town.DialogueOpen());
  EXPECT_FALSE(ShopShown()) << "the shop waits for the dialogue";
  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_TRUE(ShopShown());
  EXPECT_EQ(town.coins(), 99);
  EXPECT_EQ(town.current(), kQuest);
}

TEST_F(QuestRoad, TooFewCoinsWithoutADialogueOpensTheShopAtOnce) {
  OpenQuest(0);
  ASSERT_TRUE(town.Accept());
  EXPECT_TRUE(ShopShown());
  EXPECT_FALSE(town.DialogueOpen());
  EXPECT_EQ(town.coins(), 0);
}

TEST_F(QuestRoad, LeavingTheQuestPlaceHidesTheButton) {
  town.Open(kQuest);
  ASSERT_TRUE(town.WalkIntoQuestPlace());
  EXPECT_EQ(town.ShownQuestButton(), town.quests().EnterBtn.get());
  ASSERT_TRUE(town.Walk(engine::Key::Left, [&] { return town.ShownQuestButton() == nullptr; }));
}

}  // namespace

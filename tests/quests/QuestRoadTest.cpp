/*
 * Takes a quest along its usual road: into the quest place, the button, the opening dialogue, the
 * panel, the payment and the step to the next quest. OpenQuest covers the part up to the panel,
 * and the tests then accept with enough or too few coins. The Completion tests skip that road and
 * call NextQuest directly, to see how walking characters delay the step and what happens past the
 * last quest. Story edits come before the town is opened, since its setup reads them.
 */
#include <gtest/gtest.h>

#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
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
    // The ASSERT macros return without a value, so a helper that uses them has to stay void.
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
  // Price and purse are equal, the smallest sum that still buys: 250 - 250 = 0. A strict
  // comparison would open the shop instead.
  town.story[kQuest].coinRequirement = 250;
  OpenQuest(250);

  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(town.quests().questPanel->coinRequirementText->text, "۲۵۰");
  EXPECT_EQ(town.quests().questPanel->questInfoText->text, "about quest 9");
  ASSERT_TRUE(town.Accept());
  EXPECT_EQ(town.coins(), 0);
  EXPECT_FALSE(PanelShown());
  // The coins go at once, but the quest index waits until this dialogue has been tapped through.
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
  // The plain quest costs 100, so 99 is a single coin short.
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

TEST_F(QuestRoad, EachQuestShowsTheButtonItNames) {
  struct Case {
    QuestType type;
    // A pointer to member, because every case has its own town and the button must be looked up in
    // that one.
    engine::Ref<engine::Button> New_QuestManager::*button;
  };
  for (const Case& c :
       {Case{QuestType::Enter, &New_QuestManager::EnterBtn},
        Case{QuestType::Buy, &New_QuestManager::BuyBtn},
        Case{QuestType::Investigate, &New_QuestManager::Investigate_Btn},
        Case{QuestType::Speak, &New_QuestManager::Speak_Btn}, Case{QuestType::None, nullptr}}) {
    QuestTown fresh;
    fresh.story[kQuest].questActivateButton = c.type;
    fresh.Open(kQuest);
    // Walking in counts as done only when a button appears, so the case without a button expects
    // false here.
    EXPECT_EQ(fresh.WalkIntoQuestPlace(), c.button != nullptr);
    EXPECT_EQ(fresh.ShownQuestButton(), c.button ? (fresh.quests().*c.button).get() : nullptr);
  }
}

TEST_F(QuestRoad, TheButtonComesBackOnlyByWalkingInAgain) {
  town.Open(kQuest);
  ASSERT_TRUE(town.WalkIntoQuestPlace());
  ASSERT_TRUE(town.PressQuestButton());
  ASSERT_TRUE(town.TapThroughDialogue());
  // The avatar still stands in the place, yet the button stays away, since entering is what shows
  // it.
  EXPECT_EQ(town.ShownQuestButton(), nullptr);
  town.quests().questPanel->ClosePanel();
  // The place lies to the right of the spawn point, so walking left leaves it and makes the next
  // approach a new entry.
  town.Hold(engine::Key::Left, 1);
  EXPECT_TRUE(town.WalkIntoQuestPlace());
  ASSERT_TRUE(town.Walk(engine::Key::Left, [&] { return town.ShownQuestButton() == nullptr; }));
}

TEST_F(QuestRoad, WhatTheButtonOpensDependsOnTheDialoguesPresent) {
  // The flags before and after say which dialogues the quest has; dialogue and panel say what the
  // press must open.
  struct Case {
    const char* name;
    bool before, after;
    bool dialogue, panel;
  };
  for (const Case& c :
       {Case{"both", true, true, true, false}, Case{"before only", true, false, true, false},
        Case{"after only", false, true, false, true},
        Case{"neither", false, false, false, false}}) {
    QuestTown fresh;
    New_QuestData& quest = fresh.story[kQuest];
    // The plain story gives each quest both dialogues, so a case takes away the ones it does
    // without.
    if (!c.before) quest.beforeBuyDialogues.reset();
    if (!c.after) quest.afterBuyDialogues.reset();
    fresh.Open(kQuest);
    ASSERT_TRUE(fresh.WalkIntoQuestPlace());
    ASSERT_TRUE(fresh.PressQuestButton());
    EXPECT_EQ(fresh.DialogueOpen(), c.dialogue) << c.name;
    EXPECT_EQ(fresh.quests().questPanel->gameObject().activeSelf(), c.panel) << c.name;
  }
}

// Gives quest 9 a single figure with six units to walk, from (2, 0, 2) to (2, 0, 8). It is still
// on its way after 0.5 seconds and has arrived by 1.5, and the tests place their checks around
// that.
class Completion : public QuestRoad {
 protected:
  Completion() {
    New_QuestData& quest = town.story[kQuest];
    quest.isOnlyDialogue = true;
    quest.spawnCharacters = {{&town.figure}};
    quest.spawnPoints = {{{2, 0, 2}}};
    quest.rotationSpawnPoints = {{engine::Quaternion::Identity()}};
    quest.movePoints = {{{2, 0, 8}}};
  }
  Vorra_CharacterBehaviour& figure() const {
    return *Vorra_CharacterManager::Instance->currentSpawnedCharacters.at(0);
  }
};

TEST_F(Completion, AWalkingQuestAdvancesOnlyOnceItsCharactersHaveArrived) {
  town.story[kQuest].isMoving = true;
  town.Open(kQuest);
  // A Ref turns false when its object is destroyed, so it shows later that the figure outlived the
  // change of quest.
  engine::Ref<Vorra_CharacterBehaviour> walker = &figure();
  town.quests().NextQuest();
  // NextQuest returns with the index untouched; the arrival moves it.
  EXPECT_EQ(town.current(), kQuest);
  town.game.RunFor(0.5);
  EXPECT_EQ(town.current(), kQuest);
  town.game.RunFor(1);
  EXPECT_EQ(town.current(), kQuest + 1);
  EXPECT_EQ(town.game.store.disk()->values.at("currentQuestIndex"), engine::StoreValue(kQuest + 1))
      << "a kill now keeps the quest completed by the walk";
  EXPECT_EQ(town.previous(), kQuest);
  EXPECT_EQ(town.quests().currentQuest, &town.story[kQuest + 1]);
  ASSERT_TRUE(walker);
  EXPECT_LT(engine::Vector3::Distance(walker->transform().position(), {2, 0, 8}), 0.1f);
}

TEST_F(Completion, AFollowingWalkingQuestDoesBoth) {
  town.story[kQuest].isMoving = town.story[kQuest].isFollowing = true;
  town.Open(kQuest);
  engine::Ref<Vorra_CharacterBehaviour> walker = &figure();
  town.quests().NextQuest();
  ASSERT_TRUE(walker);
  // Following starts within the call, before a frame has passed, while the index still waits for
  // the walk.
  EXPECT_TRUE(walker->isFollowing);
  EXPECT_EQ(walker->followDistance, 50);
  EXPECT_TRUE(town.quests().isSpeakYourself);
  town.game.RunFor(1.5);
  EXPECT_EQ(town.current(), kQuest + 1);
}

TEST_F(Completion, TheFinishedLastQuestCannotBePaidAgain) {
  town.Open(QuestTown::kQuests - 1);
  town.quests().NextQuest();
  // Quest 42 is the last, so the index is now 43, one past the end of the story. Accepting here
  // must neither look up a quest nor take coins.
  ASSERT_EQ(town.current(), QuestTown::kQuests);
  town.quests().AcceptQuest();
  EXPECT_EQ(town.coins(), 1000);
  EXPECT_EQ(town.current(), QuestTown::kQuests);
}

}  // namespace

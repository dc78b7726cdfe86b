/*
 * Opens the town at chosen saved quest indices and checks what is set up: the quest, the scenery,
 * the ending and the log. Some saved indices are rolled back to an earlier quest on loading, so
 * the index after Open can differ from the one passed in. Two ends are covered, the ending at
 * quest 42 and the end of the list at n, along with the state beyond it. Later tests complete
 * quests in the loaded town to see what carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestArrowController.h"
#include "quests/QuestTown.h"
#include "quests/Quest_TriggerPlace.h"

namespace {

constexpr int n = QuestTown::kQuests;
// Marks the rows that expect no particular adjustment line in the log.
constexpr const char* kNoLine = "";

// One saved index and what it should become. In each row the previous index is one less than the
// current one, rolled back or not.
struct Resume {
  int saved;
  int current;
  int previous;
  const char* logLine;
};

class ResumeAt : public ::testing::TestWithParam<Resume> {};

TEST_P(ResumeAt, StartsTheQuestItStandsFor) {
  const Resume& resume = GetParam();
  QuestTown town;
  town.Open(resume.saved);

  EXPECT_EQ(town.current(), resume.current);
  EXPECT_EQ(town.previous(), resume.previous);
  if (std::string(resume.logLine) != kNoLine) {
    EXPECT_TRUE(town.LogHas(resume.logLine));
  }
  // The log shows the index as saved, before any roll-back: a saved 7 is logged as 7 although
  // quest 6 is started.
  EXPECT_TRUE(town.LogHas("CurrentQuestIndex_Start = " + std::to_string(resume.saved)));
  EXPECT_TRUE(town.LogHas("quests.Count  = " + std::to_string(n)));

  New_QuestManager& quests = town.quests();
  if (resume.current < n) {
    ASSERT_EQ(quests.currentQuest, &town.story[resume.current]);
    ASSERT_TRUE(quests.currentQuestTrigger);
    EXPECT_EQ(quests.currentQuestTrigger->transform().position(), QuestTown::kQuestPlace);
  } else {
    EXPECT_EQ(quests.currentQuest, nullptr);
    EXPECT_FALSE(quests.currentQuestTrigger);
  }
  GameManager& home = town.town();
  // The scenery follows the index after the roll-back. A saved 39 becomes 38, so the gate is still
  // closed, although it opens from 39 on.
  EXPECT_EQ(town.Shown(home.shagerd.get()), resume.current >= 5);
  if (resume.current < n) {
    EXPECT_EQ(town.Shown(home.openedGate.get()), resume.current >= 39);
    EXPECT_EQ(town.Shown(home.closedGate.get()), resume.current < 39);
    EXPECT_EQ(home.player_Fanoos->gameObject().activeSelf(), resume.current >= 41);
    EXPECT_EQ(home.player->gameObject().activeSelf(), resume.current < 41);
  }
  // The end panel shows on loading at exactly n. At n + 1 there is no quest either, but the panel
  // stays hidden.
  EXPECT_EQ(town.Shown(home.endGamePanel.get()), resume.current == n);
  EXPECT_FALSE(town.DialogueOpen());
}

// The rows cover both sides of the roll-backs: 33, 35 and 36 all return to 32, while 37 stays. The
// last two lie at the end of the list and one past it.
INSTANTIATE_TEST_SUITE_P(
    SavedIndices, ResumeAt,
    ::testing::Values(Resume{5, 5, 4, kNoLine},
                      Resume{7, 6, 5, "Quest index adjusted from 7 to 6."},
                      Resume{22, 21, 20, "Quest index adjusted from 22 to 21."},
                      Resume{33, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
                      Resume{35, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
                      Resume{36, 32, 31, "Quest index adjusted from 36 below to 33 to 31."},
                      Resume{37, 37, 36, kNoLine}, Resume{39, 38, 37, kNoLine},
                      Resume{41, 41, 40, kNoLine}, Resume{n, n, n - 1, kNoLine},
                      Resume{n + 1, n + 1, n, kNoLine}),
    [](const auto& info) { return "Saved" + std::to_string(info.param.saved); });

TEST(QuestStart, TheRollBackIsConsideredOncePerTownLoad) {
  QuestTown town;
  town.story[6].isOnlyDialogue = true;
  town.Open(6);
  // A saved 7 would go back to 6, but a 7 reached by completing 6 must stay. Otherwise the player
  // could never get past quest 6.
  town.quests().NextQuest();
  EXPECT_EQ(town.current(), 7);
  EXPECT_EQ(town.previous(), 6);
  EXPECT_EQ(town.quests().currentQuest, &town.story[7]);
  EXPECT_FALSE(town.LogHas("Quest index adjusted from 7 to 6."));
}

TEST(QuestStart, TheEndingPlaysOnceAtQuest42AndTheQuestIsStillSetUp) {
  QuestTown town;
  town.Open(42);
  GameManager& home = town.town();
  EXPECT_TRUE(town.Shown(home.endGamePanel.get()));
  EXPECT_TRUE(town.LogHas("[PrefKey_Quest = EndGameVisited]"));
  EXPECT_EQ(town.game.store.GetInt("EndGameVisited"), 1);
  EXPECT_EQ(town.quests().currentQuest, &town.story[42]);
  EXPECT_FALSE(home.player->questArrowController->questObj->activeSelf());
  EXPECT_FALSE(home.player_Fanoos->questArrowController->questObj->activeSelf());

  // This run and the next bracket the return to the menu: still in the town at 4.4 seconds, gone
  // by 4.6.
  town.game.RunFor(4.4);
  EXPECT_TRUE(town.SceneLoaded(scenes::kGameplay));
  town.game.RunFor(0.2);
  EXPECT_TRUE(town.SceneLoaded(scenes::kMenu));
  EXPECT_FALSE(town.SceneLoaded(scenes::kGameplay));

  // The store keeps EndGameVisited between the two openings, so the second shows no panel and is
  // still in the town after 7 seconds.
  town.Open(42);
  EXPECT_FALSE(town.Shown(town.town().endGamePanel.get()));
  town.game.RunFor(7);
  EXPECT_TRUE(town.SceneLoaded(scenes::kGameplay));
}

TEST(QuestStart, TheEndOfTheListEndsTheGameAndReturnsToTheMenu) {
  QuestTown town;
  town.Open(n);
  town.game.RunFor(4.6);
  EXPECT_TRUE(town.SceneLoaded(scenes::kMenu));
}

TEST(QuestStart, PastTheEndNothingCanBePaidAndCompletingShowsTheEndPanel) {
  QuestTown town;
  town.Open(n + 1);
  town.quests().AcceptQuest();
  EXPECT_EQ(town.coins(), 1000);
  town.quests().NextQuest();
  // Completing has nothing to advance to, so the index stays at n + 1; only the panel changes.
  EXPECT_EQ(town.current(), n + 1);
  EXPECT_TRUE(town.Shown(town.town().endGamePanel.get()));
}

TEST(QuestStart, ANewGameHasNoPreviousQuestUntilTheFirstCompletion) {
  QuestTown town;
  town.story[1].isOnlyDialogue = true;
  town.Open(0, -1);
  // The opening dialogue of a new game is empty here, so quest 1 follows at once.
  EXPECT_EQ(town.current(), 1);
  EXPECT_EQ(town.quests().previousQuest, nullptr);
  EXPECT_TRUE(town.Shown(town.town().qotbTutorial.get()));

  ASSERT_TRUE(town.WalkIntoQuestPlace());
  ASSERT_TRUE(town.PressQuestButton());
  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_TRUE(town.Shown(town.town().buyTutorial.get()));
  EXPECT_EQ(town.current(), 2);
  // The step out of the opening left the previous index unset, so completing quest 1 makes it 0,
  // two behind the current index.
  EXPECT_EQ(town.previous(), 0);
  EXPECT_EQ(town.quests().previousQuest, &town.story[0]);
}

TEST(QuestStart, ScenerySwitchesAtItsThresholds) {
  struct Case {
    int index;
    bool flowerBucket, shopHighlight;
  };
  // Three neighbouring indices show both switches: the bucket is there at 2 and gone at 3, while
  // the shop's highlight and button come on at 4.
  for (const Case& c : {Case{2, true, false}, Case{3, false, false}, Case{4, false, true}}) {
    QuestTown town;
    town.Open(c.index);
    GameManager& home = town.town();
    EXPECT_EQ(town.Shown(home.flowerBucket.get()), c.flowerBucket) << c.index;
    EXPECT_EQ(town.Shown(home.maghazeHighlight.get()), c.shopHighlight) << c.index;
    EXPECT_EQ(town.Shown(home.goShop_Btn.get()), c.shopHighlight) << c.index;
  }
}

TEST(QuestStart, APropQuestPlacesItsPropAndHidesItOnCompletion) {
  QuestTown town;
  New_QuestData& quest = town.story[15];
  quest.spawnObj = &town.prop;
  quest.objPos = {3, 0, 4};
  quest.isSpawnedObjMustDestroy = true;
  town.Open(15);
  ASSERT_TRUE(town.quests().spawnedOBJ);
  engine::GameObject& prop = *town.quests().spawnedOBJ;
  EXPECT_TRUE(prop.activeSelf());
  EXPECT_EQ(prop.transform().position(), quest.objPos);

  town.quests().NextQuest();
  EXPECT_TRUE(town.LogHas("IN currentIndex = 15"));
  // The prop is looked at right after completion, without a frame in between, so it must be
  // switched off within NextQuest.
  EXPECT_FALSE(prop.activeSelf());
}

TEST(QuestStart, FollowersOfEarlierQuestsStopAtQuest8) {
  QuestTown town;
  New_QuestData& quest = town.story[7];
  quest.spawnCharacters = {{&town.figure}};
  quest.spawnPoints = {{{2, 0, 0}}};
  quest.rotationSpawnPoints = {{engine::Quaternion::Identity()}};
  quest.isFollowing = true;
  // Opening at 7 would roll back to 6, so quest 7 and its follower are reached by completing 6.
  town.Open(6);
  town.quests().NextQuest();
  Vorra_CharacterManager& cast = *Vorra_CharacterManager::Instance;
  ASSERT_EQ(cast.currentSpawnedCharacters.size(), 1u);
  // Completing quest 7 replaces the current list, so the follower is held by reference to be
  // checked afterwards.
  engine::Ref<Vorra_CharacterBehaviour> follower = cast.currentSpawnedCharacters[0];

  town.quests().NextQuest();
  ASSERT_TRUE(follower);
  EXPECT_TRUE(town.quests().isSpeakYourself) << "a follower's quest ends in the monologue";
  EXPECT_EQ(town.current(), 8);
  EXPECT_FALSE(follower->isFollowing);
}

}  // namespace

namespace {

TEST(QuestStart, TheQuestPlaceIsTurnedByItsAnglesInDegrees) {
  QuestTown town;
  // A yaw of 90 degrees turns forward from +Z to +X, giving x = 1. Taken as radians, 90 would give
  // about 0.894 and fail.
  town.story[9].questRotation = {0, 90, 0};
  town.Open(9);
  const engine::Vector3 forward = town.quests().currentQuestTrigger->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-4);
  EXPECT_NEAR(forward.z, 0, 1e-4);
}

}  // namespace

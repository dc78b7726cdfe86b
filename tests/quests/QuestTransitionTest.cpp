/*
 * Times what happens between the end of a quest's opening dialogue and the next quest: black
 * pages, side scenes, captions, ringing and the after-purchase dialogue. PlayOpening brings the
 * town to the point where the transition starts, so edits to the quest's flags and dialogues must
 * come before it. SecondsWhile then measures how long a state lasts in game time, and the tests
 * check scenes, indices, HUD and flushed values around those moments. Rows of parameters run the
 * same path with different flags. The last tests cover quests with behaviour of their own and
 * characters sent in between dialogue lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "platform/RtlText.h"
#include "quests/New_DialogueTrigger.h"
#include "quests/New_QuestManager.h"
#include "quests/New_QuestPanel.h"
#include "quests/QuestTown.h"
#include "scene/InitialCameraSetup.h"

namespace {

constexpr int kQuest = 9;
constexpr double kFrame = TestWorld::kFrame;

class Transition : public ::testing::Test {
 protected:
  // The road up to the end of the opening dialogue, which starts the transition.
  void PlayOpening(int index, int coins = 1000) {
    // The quest needs a button and an opening dialogue for this to work. On return the transition
    // is already running, so times measured next start at the last tap.
    town.Open(index, index - 1, coins);
    ASSERT_TRUE(town.WalkIntoQuestPlace());
    ASSERT_TRUE(town.PressQuestButton());
    ASSERT_TRUE(town.TapThroughDialogue());
  }

  bool BlackPage() const { return town.Shown(town.town().blackPage.get()); }
  bool Caption() const { return town.Shown(town.town().afterWhileText_Object.get()); }
  // Reads the flags given to the animator, so it turns true when the hiding is ordered, not when
  // an animation has finished.
  bool HudHidden() const {
    const engine::Animator& hud = *town.dialogue().animator_UI;
    return hud.GetBool("disappear") && !hud.GetBool("appear");
  }
  // Compares with the first line only, so it holds from the opening of the dialogue until the
  // first line has been tapped away.
  bool Showing(const DialogueList& dialogue) const {
    return town.DialogueOpen() && town.dialogue().dialoguePlace->text ==
                                      dialogue.at(0)->dialogueDetails.at(0).dialogueText;
  }
  // What a kill now would leave under `key`; -1 when nothing.
  int OnDisk(std::string_view key) const {
    // Looks at the flushed copy and not at the live values, so a change that was set but never
    // flushed is not seen.
    const auto& disk = town.game.store.disk()->values;
    const auto found = disk.find(key);
    // std::get throws when the key holds something other than an int32_t.
    return found == disk.end() ? -1 : std::get<int32_t>(found->second);
  }
  // Steps while `holds`; the game time it held, to the frame.
  double SecondsWhile(const std::function<bool()>& holds, double limit = 10) {
    // Returns 0 when the state does not hold to begin with. A state that never ends gives about
    // the limit, so the comparison fails instead of the test hanging.
    const double start = town.game.world.time();
    while (holds() && town.game.world.time() - start < limit) town.game.Step();
    return town.game.world.time() - start;
  }

  QuestTown town;
};

// The flags edit quest 9 before the town opens; the remaining fields are the expected results,
// with currentAfter read just after the black page has gone.
struct BlackPageRow {
  const char* name;
  std::function<void(New_QuestData&)> flags;
  std::string_view scene;  // empty: none opens
  double blackSeconds;
  int currentAfter;
};

class BlackPageFlag : public Transition, public ::testing::WithParamInterface<BlackPageRow> {};

TEST_P(BlackPageFlag, OpensItsSceneBehindTheBlackPage) {
  const BlackPageRow& row = GetParam();
  New_QuestData& quest = town.story[kQuest];
  // Both home dialogues are present in every row, so the flags alone decide which one plays.
  quest.yardDialogues = town.Dialogue(2);
  quest.innerDialogues = town.Dialogue(2);
  row.flags(quest);
  PlayOpening(kQuest);

  ASSERT_TRUE(BlackPage());
  EXPECT_NEAR(SecondsWhile([&] { return BlackPage(); }), row.blackSeconds, 2 * kFrame);
  town.game.Step(2);
  // Goes through all four side scenes, so an extra scene fails as surely as a missing one.
  for (std::string_view side :
       {scenes::kYardAal, scenes::kHomeAal, scenes::kHomeYard, scenes::kHomeInner})
    EXPECT_EQ(town.SceneLoaded(side), side == row.scene) << side;
  EXPECT_EQ(town.current(), row.currentAfter);
  // Holds for EndPart too: the current index has moved to 10 while the previous one stays at 8.
  EXPECT_EQ(town.previous(), kQuest - 1);

  if (quest.isAtHome_Yard) {
    EXPECT_TRUE(Showing(*quest.yardDialogues));
  }
  if (quest.isAtHome_Inner) {
    EXPECT_TRUE(Showing(*quest.innerDialogues));
  }
  if (row.scene == scenes::kYardAal || row.scene == scenes::kHomeAal) {
    EXPECT_FALSE(town.DialogueOpen());
    EXPECT_TRUE(HudHidden());
  }
  // With no scene to visit, the page gives way to the after-purchase dialogue in town, and its end
  // completes the quest.
  if (row.scene.empty()) {
    ASSERT_TRUE(Showing(*quest.afterBuyDialogues));
    ASSERT_TRUE(town.TapThroughDialogue());
    EXPECT_EQ(town.current(), kQuest + 1);
  }
}

// HauntedYard and EndPart open the same scene and differ in the index, 9 against 10.
// HauntedInterior has the flags of CutOnly and one more, and keeps the page up twice as long: 2 x
// 2.15 = 4.3.
INSTANTIATE_TEST_SUITE_P(
    Flags, BlackPageFlag,
    ::testing::Values(
        BlackPageRow{"HauntedYard", [](New_QuestData& q) { q.isAtHome_AAL = true; },
                     scenes::kYardAal, 2.15, kQuest},
        BlackPageRow{"EndPart", [](New_QuestData& q) { q.isEndPart = true; }, scenes::kYardAal,
                     2.15, kQuest + 1},
        BlackPageRow{"HauntedInterior",
                     [](New_QuestData& q) {
                       q.isOnlyDialogue = q.isBlackPageAppear = q.isEndPart_Inner = true;
                     },
                     scenes::kHomeAal, 4.3, kQuest},
        BlackPageRow{"HomeYard", [](New_QuestData& q) { q.isAtHome_Yard = true; },
                     scenes::kHomeYard, 2.15, kQuest},
        BlackPageRow{"HomeInterior", [](New_QuestData& q) { q.isAtHome_Inner = true; },
                     scenes::kHomeInner, 2.15, kQuest},
        BlackPageRow{"CutOnly",
                     [](New_QuestData& q) { q.isOnlyDialogue = q.isBlackPageAppear = true; }, "",
                     2.15, kQuest}),
    [](const auto& info) { return std::string(info.param.name); });

// Quest 9 comes back as quest 10 with 9 as the previous one. Quest 6 comes back as itself, with
// both indices unmoved.
struct VisitRow {
  int quest;
  int returnsAt;
  int previousAfter;
};

class YardThenInterior : public Transition, public ::testing::WithParamInterface<VisitRow> {};

TEST_P(YardThenInterior, VisitsBothAndReturnsToTheTownAtTheNextQuest) {
  const VisitRow& row = GetParam();
  New_QuestData& quest = town.story[row.quest];
  // With both flags set the yard comes first, and the end of its dialogue leads to the interior.
  quest.isAtHome_Yard = quest.isAtHome_Inner = true;
  quest.yardDialogues = town.Dialogue(2);
  quest.innerDialogues = town.Dialogue(2);
  PlayOpening(row.quest);

  EXPECT_NEAR(SecondsWhile([&] { return BlackPage(); }), 2.15, 2 * kFrame);
  town.game.Step(2);
  EXPECT_TRUE(town.SceneLoaded(scenes::kHomeYard));
  // The town's own camera is off during the visit and must be on again after the return.
  EXPECT_FALSE(town.town().initialCameraSetup->initialCamera->gameObject().activeSelf());
  ASSERT_TRUE(Showing(*quest.yardDialogues));
  ASSERT_TRUE(town.TapThroughDialogue());

  // The end of each home dialogue raises a page of its own: this one leads to the interior, the
  // next one back to the town.
  ASSERT_TRUE(BlackPage());
  EXPECT_NEAR(SecondsWhile([&] { return BlackPage(); }), 2.15, 2 * kFrame);
  town.game.Step(2);
  EXPECT_TRUE(town.SceneLoaded(scenes::kHomeInner));
  ASSERT_TRUE(Showing(*quest.innerDialogues));
  ASSERT_TRUE(town.TapThroughDialogue());
  // Neither home dialogue moves the index by its end; where it moves at all, that happens during
  // the return.
  EXPECT_EQ(town.current(), row.quest);

  ASSERT_TRUE(BlackPage());
  // The tap's release frame counts too.
  town.game.RunFor(2.1 - 2 * kFrame);
  // Just short of 2.1 seconds the interior is still loaded. Three more frames pass that mark, and
  // by then both home scenes must be gone.
  EXPECT_TRUE(town.SceneLoaded(scenes::kHomeInner));
  town.game.RunFor(3 * kFrame);
  EXPECT_FALSE(town.SceneLoaded(scenes::kHomeYard));
  EXPECT_FALSE(town.SceneLoaded(scenes::kHomeInner));
  ASSERT_TRUE(town.SceneLoaded(scenes::kGameplay));
  EXPECT_EQ(town.current(), row.returnsAt);
  EXPECT_EQ(town.previous(), row.previousAfter);
  EXPECT_EQ(town.quests().currentQuest, &town.story[row.returnsAt]);
  EXPECT_FALSE(BlackPage());
  EXPECT_TRUE(town.town().initialCameraSetup->initialCamera->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Returns, YardThenInterior,
                         ::testing::Values(VisitRow{kQuest, kQuest + 1, kQuest}, VisitRow{6, 6, 5}),
                         [](const auto& info) {
                           return "Quest" + std::to_string(info.param.quest);
                         });

// The first four flags set up the quest and the one before it. The last two are expected: whether
// trigger 0 comes on, and whether the player is held as if a return dialogue were coming.
struct HomeCompletionRow {
  const char* name;
  bool yard;  // else the interior
  bool dialogueTrigger;
  bool ringing;
  bool previousHoldsBack;
  bool triggerOn;
  bool returnDialogue;
};

class HomeCompletion : public Transition,
                       public ::testing::WithParamInterface<HomeCompletionRow> {};

// Quest 12 is one whose return dialogue would complete it a second time.
TEST_P(HomeCompletion, SwitchesTheTriggerOnOrHoldsThePlayerForAReturnThatNeverPlays) {
  constexpr int kHomeQuest = 12;
  const HomeCompletionRow& row = GetParam();
  New_QuestData& quest = town.story[kHomeQuest];
  (row.yard ? quest.isAtHome_Yard : quest.isAtHome_Inner) = true;
  quest.isDialogueTrigger = row.dialogueTrigger;
  quest.isRinging = row.ringing;
  New_QuestData& before = town.story[kHomeQuest - 1];
  before.isActiveAfterChangeScene = row.previousHoldsBack;
  // Given in every row, so the hold depends on the flag above and not on whether this dialogue
  // exists.
  before.backToGameplayFromAnyHome = town.Dialogue(1);
  PlayOpening(kHomeQuest);
  // Opening the town may already have switched this trigger on, so it is cleared here; if it is on
  // later, the end of the home dialogue did it.
  town.trigger(0).gameObject().SetActive(false);

  // Waits out the black page, so that the home dialogue is there to be tapped through.
  town.game.RunFor(2.15 + 2 * kFrame);
  ASSERT_TRUE(town.TapThroughDialogue());
  // The checks from here on look at the moment the home dialogue ends, with the page up and the
  // return still to come.
  EXPECT_TRUE(BlackPage());
  EXPECT_EQ(town.trigger(0).gameObject().activeSelf(), row.triggerOn);
  PlayerMovement& avatar = town.avatar();
  EXPECT_EQ(avatar.canMove, !row.returnDialogue);
  EXPECT_EQ(avatar.joystick->gameObject().activeSelf(), !row.returnDialogue);

  // The page takes 2.1 seconds; the other 3 give an unwanted return dialogue time to show itself.
  town.game.RunFor(2.1 + 3);
  EXPECT_TRUE(town.SceneLoaded(scenes::kGameplay));
  EXPECT_FALSE(town.DialogueOpen());
  // One step, from 12 to 13. A second completion would show as 14.
  EXPECT_EQ(town.current(), kHomeQuest + 1);
  EXPECT_TRUE(town.avatar().canMove);
}

// In the yard rows a trigger quest gets its trigger only when it rings or the quest before holds
// back; in the interior a plain one is enough. The player is held in exactly the rows where the
// quest before holds back.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeCompletion,
    ::testing::Values(
        HomeCompletionRow{"YardRingingTrigger", true, true, true, false, true, false},
        HomeCompletionRow{"YardPlainTrigger", true, true, false, false, false, false},
        HomeCompletionRow{"YardNoTriggerHeldBack", true, false, false, true, false, true},
        HomeCompletionRow{"YardTriggerHeldBack", true, true, false, true, true, true},
        HomeCompletionRow{"YardNoTrigger", true, false, false, false, false, false},
        HomeCompletionRow{"InteriorPlainTrigger", false, true, false, false, true, false},
        HomeCompletionRow{"InteriorTriggerHeldBack", false, true, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transition, AfterAWhileShowsTheCaptionOnTheBlackPageThenPlaysTheDialogue) {
  New_QuestData& quest = town.story[kQuest];
  quest.isOnlyDialogue = quest.isBlackPageAppear = quest.isAfterWhileAppear = true;
  PlayOpening(kQuest);

  EXPECT_TRUE(BlackPage());
  EXPECT_FALSE(Caption());
  // The page stands alone for 0.8 seconds and carries the caption for another 3.2, then both go
  // together and the dialogue opens at 4.
  EXPECT_NEAR(SecondsWhile([&] { return !Caption(); }), 0.8, 2 * kFrame);
  EXPECT_TRUE(BlackPage());
  EXPECT_FALSE(town.DialogueOpen());
  EXPECT_NEAR(SecondsWhile([&] { return Caption(); }), 3.2, 2 * kFrame);
  EXPECT_FALSE(BlackPage());
  ASSERT_TRUE(Showing(*quest.afterBuyDialogues));
  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_EQ(town.current(), kQuest + 1);
}

// The field locked is what the player must be between accepting and the dialogue; only the ringing
// row expects it.
struct AcceptRow {
  const char* name;
  std::function<void(QuestTown&, New_QuestData&)> setup;
  double secondsToDialogue;  // negative: completes with no dialogue
  bool locked;
};

class AfterPurchase : public Transition, public ::testing::WithParamInterface<AcceptRow> {};

TEST_P(AfterPurchase, EachPathEndsInTheNextQuest) {
  const AcceptRow& row = GetParam();
  row.setup(town, town.story[kQuest]);
  PlayOpening(kQuest);
  ASSERT_TRUE(town.Accept());
  // 1000 coins less the plain price of 100, taken on every path before any dialogue starts.
  EXPECT_EQ(town.coins(), 900);
  EXPECT_TRUE(town.town().acceptQuest_AudioSource->isPlaying());

  // With no dialogue to wait for, the quest is complete and flushed by the time Accept returns, so
  // the timed checks below do not apply.
  if (row.secondsToDialogue < 0) {
    EXPECT_EQ(town.current(), kQuest + 1);
    EXPECT_EQ(OnDisk("currentQuestIndex"), kQuest + 1);
    EXPECT_FALSE(town.DialogueOpen());
    return;
  }
  EXPECT_EQ(OnDisk("currentQuestIndex"), kQuest) << "set up when the town opened";
  EXPECT_EQ(!town.avatar().canMove, row.locked);
  // Gives 0 on the path whose dialogue is already open, which matches its row.
  EXPECT_NEAR(SecondsWhile([&] { return !town.DialogueOpen(); }), row.secondsToDialogue,
              2 * kFrame);
  ASSERT_TRUE(Showing(*town.story[kQuest].afterBuyDialogues));
  EXPECT_EQ(town.current(), kQuest);
  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_EQ(town.current(), kQuest + 1);
  // A kill now keeps the completed quest, and the coins paid for it in the same flush.
  EXPECT_EQ(OnDisk("currentQuestIndex"), kQuest + 1);
  EXPECT_EQ(OnDisk("previousQuestIndex"), kQuest);
  EXPECT_EQ(OnDisk("Coins"), 900);
  EXPECT_TRUE(town.avatar().canMove);
  EXPECT_FALSE(HudHidden());
}

// The caption row's 4 seconds are 0.8 of bare page and 3.2 with the caption; the plain page takes
// 2.15.
INSTANTIATE_TEST_SUITE_P(
    Paths, AfterPurchase,
    ::testing::Values(
        AcceptRow{"NoDialogue", [](QuestTown&, New_QuestData& q) { q.afterBuyDialogues.reset(); },
                  -1, false},
        AcceptRow{"Dialogue", [](QuestTown&, New_QuestData&) {}, 0, false},
        AcceptRow{"Ringing", [](QuestTown&, New_QuestData& q) { q.isRingingAfterBuy = true; },
                  QuestTown::kRingSeconds, true},
        AcceptRow{"BlackPage", [](QuestTown&, New_QuestData& q) { q.isBlackPageAppear = true; },
                  2.15, false},
        AcceptRow{
            "AfterAWhile",
            [](QuestTown&, New_QuestData& q) { q.isBlackPageAppear = q.isAfterWhileAppear = true; },
            4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transition, Quest7ClearsTheEarlierCharactersBeforeItsDialogue) {
  New_QuestData& six = town.story[6];
  six.isOnlyDialogue = true;
  six.spawnCharacters = {{&town.figure}};
  six.spawnPoints = {{{-3, 0, 3}}};
  six.rotationSpawnPoints = {{engine::Quaternion::Identity()}};
  New_QuestData& seven = town.story[7];
  seven.isOnlyDialogue = seven.isBlackPageAppear = true;
  seven.spawnCharacters = six.spawnCharacters;
  seven.spawnPoints = six.spawnPoints;
  seven.rotationSpawnPoints = six.rotationSpawnPoints;
  // Quest 6 has only a dialogue, so its end completes it: quest 7 becomes current and the figure
  // of quest 6 moves to the earlier list.
  PlayOpening(6);
  ASSERT_EQ(town.current(), 7);
  Vorra_CharacterManager& cast = *Vorra_CharacterManager::Instance;
  ASSERT_EQ(cast.previousSpawnedCharacters.size(), 1u);
  const engine::Ref<Vorra_CharacterBehaviour> earlier = cast.previousSpawnedCharacters[0];
  const engine::Ref<Vorra_CharacterBehaviour> ours = cast.currentSpawnedCharacters.at(0);
  // Copied, because the figure is gone by the time the log is searched for its name.
  const std::string name = earlier->gameObject().name;

  town.quests().questPanel->OpenInfoPanel();
  ASSERT_TRUE(town.TapThroughDialogue());
  // Two frames before the page's 2.15 seconds are up the earlier figure must still exist; two
  // frames later it must be gone.
  town.game.RunFor(2.15 - 2 * kFrame);
  EXPECT_TRUE(earlier);
  town.game.RunFor(2 * kFrame);
  EXPECT_FALSE(earlier);
  // Only the earlier list is cleared, so quest 7's own figure has to survive.
  EXPECT_TRUE(ours);
  EXPECT_TRUE(cast.previousSpawnedCharacters.empty());
  EXPECT_TRUE(town.LogHas("characterName = " + name));
  EXPECT_TRUE(Showing(*seven.afterBuyDialogues));
}

TEST_F(Transition, Quest23BringsRezaBackAmongTheEarlierCharacters) {
  New_QuestData& quest = town.story[23];
  quest.isOnlyDialogue = quest.isBlackPageAppear = true;
  PlayOpening(23);
  engine::Ref<Vorra_CharacterBehaviour> reza = town.town().reza;
  EXPECT_FALSE(reza->gameObject().activeSelf());
  // Still hidden behind the page, and back one frame after its 2.15 seconds.
  town.game.RunFor(2.15 + kFrame);
  EXPECT_TRUE(reza->gameObject().activeSelf());
  const auto& earlier = Vorra_CharacterManager::Instance->previousSpawnedCharacters;
  ASSERT_FALSE(earlier.empty());
  // Checked at the end of the list, so he has to be added after those already there.
  EXPECT_EQ(earlier.back(), reza);
}

TEST_F(Transition, TheWalkingMonologueStartsAfterItsDelayAtQuest14) {
  town.story[14].yardDialogues = town.Dialogue(1);
  town.Open(14);
  // The flags and the slower or faster run apply as soon as the town is open; the HUD goes only
  // after the delay of 1.5 seconds.
  EXPECT_TRUE(town.quests().isSpeakYourself);
  EXPECT_TRUE(town.dialogue().isWalkingDialogueActive);
  EXPECT_EQ(town.avatar().run, town.avatar().runWhileDialogue);
  EXPECT_FALSE(HudHidden());
  town.game.RunFor(1.5 + kFrame);
  EXPECT_TRUE(HudHidden());
  EXPECT_FALSE(town.DialogueOpen()) << "the monologue is heard, not shown";
}

TEST_F(Transition, CharactersBetweenLinesNeedFourListsOfOneLength) {
  town.Open(kQuest);
  // Edited after Open, unlike elsewhere, because the call below reads these lists when it is made.
  New_QuestData& quest = town.story[kQuest];
  quest.charactersBetweenDialogues = {{&town.figure}};
  quest.charactersBetweenSpawnPoints = {{{5, 0, 5}}};
  quest.charactersBetweenRotationPoints = {{engine::Quaternion::Identity()}};
  // Counts the callbacks: each call must give exactly one, at once when the lists do not match and
  // on arrival when they do. It is captured by reference, so it has to outlive the walk.
  int completions = 0;
  // The lists hold 1, 1, 1 and 0 entries here, and the missing go point is enough to skip the
  // spawning.
  town.quests().SpawnAndMoveCharactersBetweenDialogues([&] { ++completions; });
  EXPECT_EQ(completions, 1) << "no go point: nothing spawns and the dialogue goes on";
  EXPECT_TRUE(town.quests().charactersBetweenDialogues_Spawned.empty());

  quest.charactersBetweenGoPoint = {{{5, 0, 6}}};
  town.quests().SpawnAndMoveCharactersBetweenDialogues([&] { ++completions; });
  ASSERT_EQ(town.quests().charactersBetweenDialogues_Spawned.size(), 1u);
  const engine::Ref<Vorra_CharacterBehaviour> walker =
      town.quests().charactersBetweenDialogues_Spawned[0];
  // The walker has one unit to go, from (5, 0, 5) to (5, 0, 6), so the second callback must not
  // have come yet.
  EXPECT_EQ(completions, 1);
  town.game.RunFor(1);
  EXPECT_EQ(completions, 2);
  ASSERT_TRUE(walker);
  EXPECT_LT(engine::Vector3::Distance(walker->transform().position(), {5, 0, 6}), 0.1f);
}

}  // namespace

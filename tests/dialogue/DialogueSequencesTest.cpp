/*
 * Runs the parts of a dialogue that move on by the clock and not by a tap: characters walking in
 * or off, ringing, and monologues spoken while the player walks. Tests set up the quest's points
 * and characters, start the sequence, then step frame by frame until a text or flag changes and
 * compare the time taken with voice length plus walking time. The clips voice1, voice2 and voice3
 * last one, two and three seconds, and most of the expected times rest on that. Input is off
 * during such a line and has to work again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "dialogue/DialogueTown.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Portrait.h"
#include "quests/New_QuestManager.h"

namespace {

// Seconds in one step. Time checks allow a few of these, since a change can only be seen at a
// frame's end.
constexpr double kFrame = TestWorld::kFrame;

// The one index picks both the character that walks and the entry of movePoints it walks to.
DialogueDetails Moving(std::string text, int32_t index, std::string voice = "voice1") {
  DialogueDetails line = Line(std::move(text), std::move(voice));
  line.isMoving = true;
  line.whichOneMovingIndex = index;
  return line;
}

// Steps frame by frame until `done` holds; the number of frames taken, or -1 past `limit`.
int StepUntil(DialogueTown& town, const std::function<bool()>& done, int limit = 600) {
  // A frame is stepped before the first check, so a condition that already holds still gives 1.
  // Callers can therefore take any positive result as success.
  for (int frames = 1; frames <= limit; ++frames) {
    town.t.Step();
    if (done()) return frames;
  }
  return -1;
}

TEST(BetweenCharactersLine, VoiceThenCharactersWalkInThenTheNextLineByItself) {
  DialogueTown town;
  // These four lists are read together, entry by entry: who appears, where, facing which way, and
  // where they walk to. They need equal lengths, as the mismatched test below shows.
  town.quest.charactersBetweenDialogues = std::vector<const CharacterTemplate*>{&town.walker};
  town.quest.charactersBetweenSpawnPoints = std::vector<engine::Vector3>{{10, 0, 0}};
  town.quest.charactersBetweenRotationPoints = std::vector<engine::Quaternion>{{0, 0, 0, 1}};
  town.quest.charactersBetweenGoPoint = std::vector<engine::Vector3>{{12, 0, 0}};
  DialogueDetails between = Line("they come", "voice3");
  between.isHavingBetweenCharacters = true;
  // A speaker other than Reza, so that the portrait check would notice if this line changed the
  // figure.
  between.character = Character::Saeed;
  DialogueDetails before = Line("before");
  before.character = Character::Reza;
  town.dialogue->StartDialogue(town.List({{before, between, Line("after")}}), nullptr);
  town.Tap();
  EXPECT_EQ(town.text(), "they come");
  EXPECT_EQ(town.portrait->skeleton()->name, "reza_SkeletonData") << "no portrait change";

  // Stops two frames short of the end of the three-second voice, so the tap below falls while it
  // still plays. The two steps after the tap then carry the time past the end.
  town.t.RunFor(3 - 2 * kFrame);
  EXPECT_TRUE(town.boxOpen());
  town.Tap();  // ignored while the voice plays
  EXPECT_EQ(town.text(), "they come");
  town.t.Step(2);
  EXPECT_FALSE(town.boxOpen());
  EXPECT_FALSE(town.characterHolder->activeSelf());
  ASSERT_EQ(town.quests->charactersBetweenDialogues_Spawned.size(), 1u);
  // A plain pointer is enough because this character stays after arriving and its position is read
  // below. A character sent off by a moving line is removed instead.
  Vorra_CharacterBehaviour* walker = town.quests->charactersBetweenDialogues_Spawned[0].get();
  ASSERT_NE(walker, nullptr);

  const int frames = StepUntil(town, [&] { return town.text() == "after"; });
  // From x = 10 to 12 at speed 2 is one second. The floor of 30 frames is loose: it rules out a
  // next line that did not wait for the walk, and also the -1 of a timeout.
  ASSERT_GT(frames, 30) << "two units at speed 2 take about a second";
  EXPECT_NEAR(walker->transform().position().x, 12, 0.1);
  EXPECT_TRUE(town.boxOpen());
  EXPECT_TRUE(town.characterHolder->activeSelf());
  EXPECT_TRUE(town.dialogue->inputEnabled);
  town.Tap();
  EXPECT_FALSE(town.dialogue->isDialogueActive);
}

TEST(BetweenCharactersLine, MismatchedListsReopenWithTheNextLineInTheSameFrame) {
  DialogueTown town;
  // A character is given without any spawn, rotation or goal points. Nobody can be placed, so the
  // line lasts just as long as its one-second voice and the next line follows with the box open.
  town.quest.charactersBetweenDialogues = std::vector<const CharacterTemplate*>{&town.walker};
  DialogueDetails between = Line("alone", "voice1");
  between.isHavingBetweenCharacters = true;
  town.dialogue->StartDialogue(town.List({{between, Line("after")}}), nullptr);
  const int frames = StepUntil(town, [&] { return town.text() == "after"; });
  EXPECT_NEAR(frames * kFrame, 1, 2 * kFrame);
  EXPECT_TRUE(town.boxOpen());
  EXPECT_TRUE(town.quests->charactersBetweenDialogues_Spawned.empty());
}

TEST(RingingLine, CutsItsVoiceRingsThenGoesOnWithoutATap) {
  DialogueTown town;
  DialogueDetails ring = Line("ring", "voice3");
  ring.isRinging = true;
  town.dialogue->StartDialogue(town.List({{ring, Line("hello", "voice1"), Line("bye")}}), nullptr);
  // The line names voice3, yet the voice must be silent because the ringing takes its place.
  EXPECT_FALSE(town.voice->isPlaying());
  EXPECT_TRUE(town.ringing->isPlaying());
  EXPECT_FALSE(town.boxOpen());
  EXPECT_FALSE(town.characterHolder->activeSelf());
  EXPECT_FALSE(town.dialogue->inputEnabled);

  town.Tap();  // ignored while it rings
  EXPECT_EQ(town.text(), "ring");
  const int frames = StepUntil(town, [&] { return town.text() == "hello"; });
  // The count begins after the ignored tap, so two frames are added for the time that tap took.
  EXPECT_NEAR((frames + 2) * kFrame, DialogueTown::kRingingSeconds, 2 * kFrame);
  EXPECT_TRUE(town.boxOpen());
  EXPECT_TRUE(town.characterHolder->activeSelf());
  EXPECT_TRUE(town.voice->isPlaying());
  town.Tap();
  EXPECT_EQ(town.text(), "bye") << "the first tap after the ringing shows the following line";
}

TEST(MovingLine, TheNamedCharacterWalksToItsPointAndIsRemoved) {
  DialogueTown town;
  const double start = town.t.world.time();
  town.quest.movePoints = std::vector<engine::Vector3>{{0, 0, 0}, {4, 0, 0}};
  town.characters->currentSpawnedCharacters = {town.Character({1, 0, 0}),
                                               town.Character({2, 0, 0}, 4)};
  // Held as a Ref and not as a plain pointer, because the character is destroyed on arrival and a
  // Ref can then be tested as empty.
  const engine::Ref<Vorra_CharacterBehaviour> mover = town.characters->currentSpawnedCharacters[1];
  const engine::Ref<engine::Animator> walk = mover->GetComponent<engine::Animator>();
  town.dialogue->StartDialogue(town.List({{Moving("off you go", 1), Line("gone")}}), nullptr);
  EXPECT_TRUE(town.t.log.Contains("WaitForAudioThenMoveAndContinue = 1"));
  EXPECT_FALSE(town.dialogue->inputEnabled);

  // One frame past the end of the one-second voice, when the box must be closed and the walk under
  // way.
  town.t.RunFor(1 + kFrame);
  EXPECT_FALSE(town.boxOpen());
  EXPECT_TRUE(walk->GetBool("walk"));
  EXPECT_GT(mover->transform().position().x, 2);
  ASSERT_GT(StepUntil(town, [&] { return town.text() == "gone"; }), 0);
  // The way from x = 2 to 4 is two units, but arrival counts about 0.1 short of the point, which
  // leaves 1.9. At speed 4 that is 0.475 seconds, so about 1.475 with the voice.
  EXPECT_NEAR(town.t.world.time() - start, 1 + 1.9 / 4, 3 * kFrame) << "voice, then at run speed 4";
  EXPECT_FALSE(mover) << "removed on arrival";
  EXPECT_TRUE(town.boxOpen());
  EXPECT_TRUE(town.dialogue->inputEnabled);
  EXPECT_TRUE(town.quests->charactersBetweenDialogues_Spawned.empty());
  // The whole list is emptied, not just the walker's entry: the character at index 0 did not move
  // and is gone from the list too.
  EXPECT_TRUE(town.characters->currentSpawnedCharacters.empty());
}

TEST(MovingLine, WithoutCharacterOrTargetItIsAPlainLine) {
  struct Case {
    const char* name;
    int characters, points, index;
  };
  // The index must exist in both lists. Index 2 fails with one character and three points, and
  // equally with three characters and one point.
  for (const Case& c : {Case{"no character", 1, 3, 2}, Case{"no target", 3, 1, 2},
                        Case{"negative index", 1, 1, -1}}) {
    DialogueTown town;
    town.quest.movePoints = std::vector<engine::Vector3>(c.points, engine::Vector3{5, 0, 0});
    for (int i = 0; i < c.characters; ++i)
      town.characters->currentSpawnedCharacters.push_back(town.Character({0, 0, 0}));
    town.dialogue->StartDialogue(town.List({{Moving("stay", c.index), Line("next")}}), nullptr);
    // Twice the length of the voice, enough for a line that moved on by itself to show it. This
    // one still has to wait for its tap.
    town.t.RunFor(2);
    EXPECT_EQ(town.text(), "stay") << c.name;
    EXPECT_TRUE(town.dialogue->inputEnabled) << c.name;
    EXPECT_TRUE(town.boxOpen()) << c.name;
    town.Tap();
    EXPECT_EQ(town.text(), "next") << c.name;
  }
}

// In quest 36 the walkers come from two groups instead of currentSpawnedCharacters, and two saved
// flags decide whose turn it is. The test keeps its own references to both groups, so it can tell
// which character was removed.
struct Quest36 : ::testing::Test {
  DialogueTown town{36};
  std::vector<engine::Ref<Vorra_CharacterBehaviour>> hana, rajab;

  void SetUp() override { Populate(); }

  // Separate from SetUp because a reload leaves a new scene without these characters, so they have
  // to be created again.
  void Populate() {
    town.quest.movePoints = std::vector<engine::Vector3>{{-3, 0, 0}, {3, 0, 0}};
    hana.clear();
    rajab.clear();
    // Both groups stand at x = 0 and 1 and differ in run speed, 6 for hana and 1 for rajab, so the
    // time of a walk tells which group was used.
    for (float x : {0.f, 1.f}) {
      hana.push_back(town.Character({x, 0, 0}, 6));
      rajab.push_back(town.Character({x, 0, 1}, 1));
    }
    town.characters->hana = hana;
    town.characters->rajab = rajab;
  }

  // Seconds from now until the line `next` shows.
  double SecondsUntil(const std::string& next) {
    const double from = town.t.world.time();
    // An expectation and not an assertion, because GoogleTest's assertions can only be used in
    // functions that return void.
    EXPECT_GT(StepUntil(town, [&] { return town.text() == next; }), 0) << next;
    const double seconds = town.t.world.time() - from;
    // Stepped after the time is taken, so this frame is not part of the result.
    town.t.Step();
    return seconds;
  }

  // Looks for exact text in everything logged so far. Lines from before a reload count as well,
  // which the restart test relies on.
  int LogCount(const std::string& line) const {
    const auto& lines = town.t.log.lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == line; }));
  }
};

TEST_F(Quest36, FirstMovingLinePicksFromHanaThenFromRajab) {
  const DialogueList list =
      town.List({{Moving("hana goes", 1), Line("between"), Moving("rajab goes", 1), Line("end")}});
  town.dialogue->StartDialogue(list, nullptr);
  // The log shows the flags as they were when the line began, True and False. The store already
  // holds the next turn, 0 and 1. The default of -1 tells a stored 0 from a key that was not
  // written.
  EXPECT_TRUE(town.t.log.Contains("hanaFirst = True"));
  EXPECT_TRUE(town.t.log.Contains("rajabSecond = False"));
  EXPECT_EQ(town.t.store.GetInt("isHanaFirst", -1), 0);
  EXPECT_EQ(town.t.store.GetInt("isRajabSecond", -1), 1);
  EXPECT_TRUE(town.quests->spawnedHana.empty());
  // Hana's entry 1 goes from x = 1 to 3, so 1.9 units at speed 6 make about 1.32 seconds with the
  // voice. At rajab's speed 1 it would be 2.9.
  EXPECT_NEAR(SecondsUntil("between"), 1 + 1.9 / 6, 3 * kFrame)
      << "voice, then at hana's run speed";
  EXPECT_FALSE(hana[1]) << "entry 1 of the hana group walked off";
  EXPECT_TRUE(hana[0] && rajab[0] && rajab[1]);

  // The second moving line uses up rajab's turn, so both stored flags end at 0.
  town.Tap();
  EXPECT_TRUE(town.t.log.Contains("hanaFirst = False"));
  EXPECT_TRUE(town.t.log.Contains("rajabSecond = True"));
  EXPECT_EQ(town.t.store.GetInt("isHanaFirst", -1), 0);
  EXPECT_EQ(town.t.store.GetInt("isRajabSecond", -1), 0);
  // Two rajab characters are added at both moving lines, the first one included, although hana
  // walks then: 2 + 2 = 4.
  EXPECT_EQ(town.quests->spawnedRajab.size(), 4u) << "the rajab list grows at every moving line";
  SecondsUntil("end");
  EXPECT_FALSE(rajab[1]);
  EXPECT_TRUE(rajab[0]);
}

TEST_F(Quest36, AThirdMovingLineMovesNobody) {
  // With both flags off neither group has a turn left. Index 0 is valid in both groups and in
  // movePoints, so the flags alone turn this into a plain line.
  town.dialogue->isHanaFirst = false;
  town.dialogue->isRajabSecond = false;
  town.dialogue->StartDialogue(town.List({{Moving("nobody", 0), Line("next")}}), nullptr);
  town.t.RunFor(2);
  EXPECT_EQ(town.text(), "nobody");
  EXPECT_TRUE(town.dialogue->inputEnabled);
  EXPECT_TRUE(hana[0] && rajab[0]);
}

TEST_F(Quest36, AfterARestartTheFirstMovingLinePicksFromHanaAgain) {
  town.dialogue->StartDialogue(town.List({{Moving("hana goes", 1), Line("after")}}), nullptr);
  SecondsUntil("after");
  // Makes sure that the store says it is rajab's turn before the reload. Otherwise starting again
  // with hana would prove nothing.
  ASSERT_EQ(town.t.store.GetInt("isRajabSecond", -1), 1);

  town.Reload();
  Populate();
  // The flags are back at their starting values although the store says otherwise, so the saved
  // turn does not decide who walks after a restart.
  EXPECT_TRUE(town.dialogue->isHanaFirst);
  EXPECT_FALSE(town.dialogue->isRajabSecond);
  town.dialogue->StartDialogue(town.List({{Moving("hana again", 1), Line("after")}}), nullptr);
  // One entry from before the reload and one from after it.
  EXPECT_EQ(LogCount("hanaFirst = True"), 2);
  SecondsUntil("after");
  // Populate has refilled both groups, so this is the new character at entry 1 and not the one
  // that walked off earlier.
  EXPECT_FALSE(hana[1]);
  EXPECT_TRUE(rajab[1]);
}

TEST(SpawnedCharacters, TurnTowardThePlayerWhenADialogueStarts) {
  DialogueTown town;
  town.player->transform().SetPosition({5, 0, 0});
  Vorra_CharacterBehaviour* left = town.Character({1, 0, 0});
  Vorra_CharacterBehaviour* right = town.Character({9, 0, 0});
  Vorra_CharacterBehaviour* level = town.Character({5, 0, 2});
  // Turned to 90 degrees first, so that ending at 0 or at 180 takes a real turn.
  for (auto* c : {left, right, level})
    c->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // The empty entry stands before two real ones, so the loop over the characters has to step over
  // it and go on.
  town.characters->currentSpawnedCharacters = {left, nullptr, right, level};
  town.dialogue->StartDialogue(town.List({{Line("hi")}}), nullptr);
  // The angle from identity has no sign and lies between 0 and 180, which is enough to tell the
  // two facings apart.
  const auto yaw = [](Vorra_CharacterBehaviour* c) {
    return engine::Quaternion::Angle(c->transform().rotation(), engine::Quaternion::Identity());
  };
  EXPECT_NEAR(yaw(left), 0, 0.01);
  EXPECT_NEAR(yaw(right), 180, 0.01);
  EXPECT_NEAR(yaw(level), 180, 0.01) << "straight ahead counts as not to the right";
}

TEST(WalkingMonologue, VoicePlusEightTenthsPerLineThenTheGaitAndHudReturn) {
  DialogueTown town(9);
  town.quest.yardDialogues = town.List({{Line("spoken", "voice2")}, {Line("thought")}});
  town.quests->StartSequence(town.quests->StartDialogueWithDelayWhileWalking());
  EXPECT_TRUE(town.dialogue->isWalkingDialogueActive);
  EXPECT_EQ(town.player->run, 2);
  // The start includes a delay. By now the routine is running and the first voice has begun, so
  // the lines are timed from this point.
  town.t.RunFor(1.5);
  const double started = town.t.world.time();
  EXPECT_TRUE(town.dialogue->walkingDialogueRoutine.running());
  EXPECT_TRUE(town.voice->isPlaying());
  // A monologue speaks without the box and does not count as an active dialogue.
  EXPECT_FALSE(town.boxOpen());
  EXPECT_FALSE(town.dialogue->isDialogueActive);

  const int frames = StepUntil(town, [&] { return !town.dialogue->isWalkingDialogueActive; });
  // The spoken line takes 2 + 0.8 seconds and the silent one 0 + 0.8, which makes 3.6.
  EXPECT_NEAR(town.t.world.time() - started, 3.6, 2 * kFrame) << frames;
  EXPECT_EQ(town.player->run, 5);
  EXPECT_TRUE(town.hudShown());
  EXPECT_FALSE(town.quests->isSpeakYourself);
  EXPECT_FALSE(town.dialogue->walkingDialogueRoutine.running());
}

TEST(WalkingMonologue, AMissingVoicePlayerStillTakesTheVoicesTime) {
  DialogueTown town;
  // Set by hand because PlayQuestDialogues is called directly here, without the quest manager's
  // sequence that sets it in the test above.
  town.dialogue->isWalkingDialogueActive = true;
  town.dialogue->dialogue_AudioSource = nullptr;
  town.dialogue->PlayQuestDialogues(town.List({{Line("spoken", "voice2")}}));
  // Voice and pause make 2 + 0.8 = 2.8 seconds, so the monologue is still active at 2.7 and over
  // at 2.9, even with no source to play the clip.
  town.t.RunFor(2.7);
  EXPECT_TRUE(town.dialogue->isWalkingDialogueActive);
  town.t.RunFor(0.2);
  EXPECT_FALSE(town.dialogue->isWalkingDialogueActive);
}

TEST(WalkingMonologue, ASecondMonologueReplacesTheFirstWithoutItsEnding) {
  DialogueTown town;
  town.dialogue->isWalkingDialogueActive = true;
  // The monologue's gait, set by hand so that the return to 5 at the end can be seen.
  town.player->run = 2;
  town.dialogue->PlayQuestDialogues(town.List({{Line("long", "voice3")}}));
  town.t.RunFor(1);
  town.dialogue->PlayQuestDialogues(town.List({{Line("short", "voice1")}}));
  EXPECT_EQ(town.voice->clip->name, "voice1");
  // The second monologue lasts 1 + 0.8 = 1.8 seconds from its own start, so it is still going at
  // 1.7 and done at 1.9. Had the first run its ending when it was replaced, the flag would be
  // cleared and the gait back at 5 by now.
  town.t.RunFor(1.7);
  EXPECT_TRUE(town.dialogue->isWalkingDialogueActive);
  EXPECT_EQ(town.player->run, 2);
  town.t.RunFor(0.2);
  EXPECT_FALSE(town.dialogue->isWalkingDialogueActive);
  EXPECT_EQ(town.player->run, 5);
}

TEST(Ringing, RingingThenStartDialogueOpensTheBoxWhenTheRingingEnds) {
  DialogueTown town;
  int done = 0;
  // RingingThenStartDialogue returns a sequence, which StartSequence has to run. The list and the
  // callback wait inside it until the ringing is over.
  town.dialogue->StartSequence(
      town.dialogue->RingingThenStartDialogue(town.List({{Line("hello")}}), [&] { ++done; }));
  EXPECT_TRUE(town.ringing->isPlaying());
  // One frame short of the full ringing, when no dialogue may be active yet. The two steps after
  // it leave room for rounding at the boundary.
  town.t.RunFor(DialogueTown::kRingingSeconds - kFrame);
  EXPECT_FALSE(town.dialogue->isDialogueActive);
  town.t.Step(2);
  EXPECT_EQ(town.text(), "hello");
  town.Tap();
  EXPECT_EQ(done, 1);
}

}  // namespace

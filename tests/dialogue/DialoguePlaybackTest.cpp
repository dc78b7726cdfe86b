/*
 * Plays ordinary dialogues from start to finish and checks what the player would see and hear:
 * text, box, HUD, portrait, voice, music and advert requests. Tests build a DialogueTown, hand
 * StartDialogue a list in which an inner brace is one asset and its entries are lines, then move
 * on with town.Tap for the pointer and town.t for time. Many checks follow StartDialogue with no
 * frame in between, so they also require the first line to be set up before that call returns.
 * Rules that depend on a speaker, a face state, a quest or a mix of music flags are tables run
 * through parameterized suites.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "characters/PlayerMovement.h"
#include "content/EnumNames.h"
#include "dialogue/DialogueTown.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "dialogue/Vorra_DialogueTriggerManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"

namespace {

// Builds a new town for every test, so no dialogue, music or saved value carries over from one
// test to the next.
struct Playback : ::testing::Test {
  DialogueTown town;
  int completions = 0;

  // The returned function points back at the fixture, so it must not outlive the test. Functions
  // from separate calls raise the same counter.
  std::function<void()> Count() {
    return [this] { ++completions; };
  }
};

TEST_F(Playback, FourLinesOverTwoAssetsOneTapEachThenTheCallbackOnce) {
  const DialogueList list = town.List({{Line("one"), Line("two")}, {Line("three"), Line("four")}});
  town.dialogue->StartDialogue(list, Count());

  EXPECT_TRUE(town.dialogue->isDialogueActive);
  EXPECT_TRUE(town.boxOpen());
  EXPECT_FALSE(town.hudShown());
  EXPECT_FALSE(town.joystick->activeSelf());
  EXPECT_TRUE(town.backdrop->activeSelf());
  // The text is checked before stepping because both StartDialogue and Tap must leave the next
  // line already showing. The 30 frames then show that time alone does not advance it. Since
  // completions is read before the tap, it must still be 0 in the fourth round, and the fourth tap
  // is the one that ends the dialogue.
  for (const char* shown : {"one", "two", "three", "four"}) {
    EXPECT_EQ(town.text(), shown);
    town.t.Step(30);
    EXPECT_EQ(town.text(), shown) << "a line waits for a tap";
    EXPECT_EQ(completions, 0);
    town.Tap();
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(town.dialogue->isDialogueActive);
  EXPECT_TRUE(town.box->GetBool("isClose"));
  EXPECT_FALSE(town.box->GetBool("isOpen"));
  EXPECT_TRUE(town.hudShown());
  EXPECT_TRUE(town.joystick->activeSelf());
  EXPECT_FALSE(town.backdrop->activeSelf());
  EXPECT_EQ(town.text(), "");
  EXPECT_FALSE(town.portrait->gameObject().activeSelf());

  // With the dialogue over, another tap has nothing to advance and must not run the callback
  // again.
  town.Tap();
  EXPECT_EQ(completions, 1);
}

TEST_F(Playback, StartAndEndHideTheQuestButtons) {
  engine::GameObject& speak = town.t.world.CreateObject("Speak");
  town.quests->Speak_Btn = &speak.AddComponent<engine::Button>();
  town.dialogue->StartDialogue(town.List({{Line("hi")}}), nullptr);
  EXPECT_FALSE(speak.activeSelf());
  // The start has already hidden the button, so it is switched back on by hand. Otherwise the last
  // check would pass even if the end did nothing.
  speak.SetActive(true);
  town.Tap();
  EXPECT_FALSE(speak.activeSelf());
}

TEST_F(Playback, TheEndOfAWalkingQuestsDialogueStartsItsMonologue) {
  town.quest.isDialogueActiveWhileWalking = true;
  town.quest.yardDialogues = town.List({{Line("to myself", "voice1")}});
  town.dialogue->StartDialogue(town.List({{Line("bye")}}), Count());
  // One tap does two things here: it finishes the dialogue with its callback, and it puts the
  // player into the monologue's gait without a further frame.
  town.Tap();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(town.dialogue->isWalkingDialogueActive);
  EXPECT_EQ(town.player->run, 2) << "the monologue's gait";
  // The voice1 clip lasts about one second, so a clip started at the tap would be finished by now.
  // Still hearing it means that the monologue waits before it speaks.
  town.t.RunFor(1.5);
  EXPECT_TRUE(town.voice->isPlaying());
  EXPECT_EQ(town.voice->clip->name, "voice1");
}

TEST_F(Playback, ASecondStartDropsTheRestOfTheFirstAndItsCallback) {
  int first = 0;
  town.dialogue->StartDialogue(town.List({{Line("a1"), Line("a2"), Line("a3")}}),
                               [&first] { ++first; });
  town.Tap();
  town.dialogue->StartDialogue(town.List({{Line("b1")}}), Count());
  EXPECT_EQ(town.text(), "b1");
  // The first of these taps finishes b1. The other two would bring up what is left of the first
  // list, or run its callback, if the second start had kept either.
  town.Tap();
  town.Tap();
  town.Tap();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(first, 0);
}

TEST_F(Playback, AnEmptyListEndsBeforeStartReturns) {
  // There is no line to show and no tap is made, so the callback, the closing of the box and the
  // return of the joystick must all happen inside StartDialogue.
  town.dialogue->StartDialogue(town.List({{}}), Count());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(town.dialogue->isDialogueActive);
  EXPECT_TRUE(town.box->GetBool("isClose"));
  EXPECT_TRUE(town.joystick->activeSelf());
}

TEST_F(Playback, ACallbackMayStartTheNextDialogue) {
  const DialogueList second = town.List({{Line("next")}});
  std::string chained;
  // The callback goes on after the start that replaced it, reading what it holds.
  town.dialogue->StartDialogue(town.List({{Line("first")}}),
                               [&, step = std::string("second started")] {
                                 // This runs while the first dialogue is ending. The manager must
                                 // have finished its closing work and let go of the old callback
                                 // by now, or it would shut the new dialogue or drop the new
                                 // callback.
                                 town.dialogue->StartDialogue(second, Count());
                                 // The string is held by value inside the closure, so this read
                                 // touches the closure's own memory. If the inner start destroyed
                                 // the running callback when it stored the new one, the read would
                                 // hit freed memory.
                                 chained = step;
                               });
  // This tap ends the first dialogue and, through the callback, opens the second. The same tap
  // must not also count against the line that has just appeared.
  town.Tap();
  EXPECT_EQ(chained, "second started");
  EXPECT_EQ(town.text(), "next");
  EXPECT_TRUE(town.dialogue->isDialogueActive);
  town.Tap();
  EXPECT_EQ(completions, 1);
}

// Starts a dialogue from the press it sees, ahead of the dialogue manager in the frame.
class PressStarter : public engine::Component {
 public:
  // Empty means that presses are ignored. It is set after the town is built, once the dialogue to
  // start is known.
  std::function<void()> onPress;

 protected:
  void Update() override {
    // The exchange empties onPress before the call, so one assignment answers one press, and a
    // callback that sets onPress again would not be overwritten afterwards.
    if (world().input().GetPointerDown() && onPress) std::exchange(onPress, nullptr)();
  }
};

TEST(PlaybackStart, TheManagerLaysTheCanvasesOutOnceAtItsStart) {
  TestWorld t;
  t.world.CreateObject("Dialogue").AddComponent<Vorra_DialogueManager>();
  // Read after the component is added but before the first frame, so the layout done at the start
  // falls inside the measured span. Three frames are stepped to tell one layout from one per
  // frame.
  const int before = t.world.canvasRefreshCount();
  t.Step(3);
  EXPECT_EQ(t.world.canvasRefreshCount() - before, 1);
}

TEST(PlaybackStart, ThePressThatOpensADialogueDoesNotSkipItsFirstLine) {
  PressStarter* starter = nullptr;
  // The lambda runs while the town is being built, so starter is set before onPress is assigned
  // through it below.
  DialogueTown town(5, [&](engine::Scene& s) {
    starter = &s.CreateObject("Starter").AddComponent<PressStarter>();
  });
  const DialogueList list = town.List({{Line("first"), Line("second")}});
  starter->onPress = [&] { town.dialogue->StartDialogue(list, nullptr); };
  // The starter opens the dialogue in the frame of the press, and the manager updates later in
  // that same frame with the press still visible. It must ignore that press, or the text would
  // already be "second".
  town.Tap();
  EXPECT_EQ(town.text(), "first");
  town.Tap();
  EXPECT_EQ(town.text(), "second");
}

// A button is pressed when the pointer comes up on it, between frames, so the press it came
// from is still this coming frame's: that press belongs to the button, not to the first line.
TEST(PlaybackStart, AButtonsQuickTapOpeningADialogueDoesNotSkipItsFirstLine) {
  // Without the frame between, the manager first meets the press when the dialogue is already
  // open. With it, the press has had a frame of its own and only the release comes just before the
  // start.
  for (const bool frameBetween : {false, true}) {
    SCOPED_TRACE(frameBetween ? "a frame between press and release" : "within one frame");
    DialogueTown town;
    const DialogueList list = town.List({{Line("first"), Line("second")}});
    engine::Input& input = town.t.world.input();
    input.PointerDown({960, 540});
    input.ConsumePointer();
    if (frameBetween) town.t.Step();
    input.PointerUp({960, 540});
    town.dialogue->StartDialogue(list, nullptr);  // the button's click
    // This is the first frame after the click, the one in which a leftover press would skip a
    // line. The later tap shows that input is not blocked for longer than that.
    town.t.Step();
    EXPECT_EQ(town.text(), "first");
    town.Tap();
    EXPECT_EQ(town.text(), "second");
  }
}

TEST_F(Playback, ATapCutsTheVoiceAndASilentLineStaysSilent) {
  town.dialogue->StartDialogue(
      town.List({{Line("spoken", "voice3"), Line("other", "voice2"), Line("silent")}}), nullptr);
  EXPECT_TRUE(town.voice->isPlaying());
  EXPECT_EQ(town.voice->clip->name, "voice3");
  town.Tap();
  EXPECT_EQ(town.voice->clip->name, "voice2");
  // A position near zero shows that the new clip plays from its beginning.
  EXPECT_LT(town.voice->time(), 0.1);
  // The voice2 clip lasts two seconds and has barely begun, so the silence must come from the tap
  // and not from the clip running out.
  town.Tap();
  EXPECT_FALSE(town.voice->isPlaying());
  town.Tap();
  EXPECT_FALSE(town.voice->isPlaying());
}

// One row of the music table: what plays before the line, what the line asks for, and what must
// play after it. The name also becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct MusicCase {
  const char* name;
  bool mainPlaying, situationalPlaying;  // before the line
  bool hasMusic, isLoop, isEnd;          // the line
  bool mainAfter, situationalAfter;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside MusicCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const MusicCase& c, std::ostream* os) {
  *os << c.name;
}

class Music : public ::testing::TestWithParam<MusicCase> {};

TEST_P(Music, LineMusicRules) {
  const MusicCase& c = GetParam();
  DialogueTown town;
  // Stopped first so that the row's two flags alone decide what is playing, whatever the town
  // starts with.
  town.mainMusic->Stop();
  if (c.mainPlaying) town.mainMusic->Play();
  if (c.situationalPlaying) {
    // The name differs from "theme", so the clip check below can tell a replaced clip from one
    // that was left in place.
    town.situational->clip = engine::MakeClip("earlier", 30);
    town.situational->Play();
  }
  DialogueDetails line = Line("music");
  if (c.hasMusic) line.musicClip = "theme";
  line.isLoop = c.isLoop;
  line.isEnd = c.isEnd;
  town.dialogue->StartDialogue(town.List({{line}}), nullptr);

  // No frame is stepped before these checks, so the music has to change within StartDialogue
  // itself.
  EXPECT_EQ(town.mainMusic->isPlaying(), c.mainAfter);
  EXPECT_EQ(town.situational->isPlaying(), c.situationalAfter);
  // This holds even when the line also ends the music. MusicAndEndOnOneLine expects the theme
  // loaded and its loop flag set, although the situational source is silent afterwards.
  if (c.hasMusic) {
    EXPECT_EQ(town.situational->clip->name, "theme");
    EXPECT_EQ(town.situational->loop, c.isLoop);
  }
}

// After the name come main and situational before, then music, loop and end, then main and
// situational after. Music starts the situational source and stops the main one; an end does the
// reverse and wins when both are set. With neither, as in PlainLineChangesNothing, both sources
// stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Lines, Music,
    ::testing::Values(
        MusicCase{"MusicReplacesTheMainMusic", true, false, true, true, false, false, true},
        MusicCase{"MusicWithoutLoop", true, false, true, false, false, false, true},
        MusicCase{"EndBringsBackTheMainMusic", false, true, false, false, true, true, false},
        MusicCase{"EndWithNoMusicStillStartsTheMain", false, false, false, false, true, true,
                  false},
        MusicCase{"EndKeepsAPlayingMainMusic", true, false, false, false, true, true, false},
        MusicCase{"MusicAndEndOnOneLine", true, false, true, true, true, true, false},
        MusicCase{"PlainLineChangesNothing", false, true, false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected figure for a speaker: its skeleton, its offset within the parent, and one scale
// used for both x and y while z stays 1.
struct PortraitCase {
  Character character;
  const char* resource;
  float x, y, scale;
};

void PrintTo(const PortraitCase& c, std::ostream* os) {
  *os << "character " << static_cast<int>(c.character);
}

class PortraitPlacement : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(PortraitPlacement, FigureAndPlacementOnBothSides) {
  const PortraitCase& c = GetParam();
  DialogueTown town;
  for (Direction side : {Direction::Left, Direction::Right}) {
    // Hidden before both rounds, so that DisplayCharacter itself has to show the portrait again.
    town.portrait->gameObject().SetActive(false);
    town.dialogue->DisplayCharacter(c.character, side);
    const bool right = side == Direction::Right;
    EXPECT_TRUE(town.portrait->gameObject().activeSelf());
    // An assertion and not an expectation, because the next line follows the pointer.
    ASSERT_NE(town.portrait->skeleton(), nullptr);
    EXPECT_EQ(town.portrait->skeleton()->name, c.resource);
    EXPECT_EQ(town.portrait->timeScale, 0);
    // Offset and scale are the same for both sides. The side shows in the parent's anchor and in
    // the facing.
    EXPECT_EQ(town.portraitRect->anchoredPosition, (engine::Vector2{c.x, c.y}));
    EXPECT_EQ(town.portrait->transform().localScale(), (engine::Vector3{c.scale, c.scale, 1}));
    EXPECT_EQ(town.portraitParent->anchoredPosition,
              right ? DialogueTown::kRightAnchor : DialogueTown::kLeftAnchor);
    const engine::Quaternion facing =
        right ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::Identity();
    // Compared by angle because a quaternion and its negation are the same rotation, and because
    // building one from Euler angles leaves rounding error.
    EXPECT_LT(engine::Quaternion::Angle(town.portrait->transform().localRotation(), facing), 0.01f);
  }
}

// The two _Fanoos speakers repeat the skeleton and placement of Rahim and Rajab, so a change to
// one of a pair has to be made in both rows.
INSTANTIATE_TEST_SUITE_P(
    Speakers, PortraitPlacement,
    ::testing::Values(
        PortraitCase{Character::Rahim, "rahim_SkeletonData", 4, -466, 0.2f},
        PortraitCase{Character::Rahim_Fanoos, "rahim_SkeletonData", 4, -466, 0.2f},
        PortraitCase{Character::Rahmat, "rahmat_SkeletonData", 10.8f, -373.7f, 0.17f},
        PortraitCase{Character::Rajab, "rajab_SkeletonData", 18.6f, -429.2f, 0.18f},
        PortraitCase{Character::Rajab_Fanoos, "rajab_SkeletonData", 18.6f, -429.2f, 0.18f},
        PortraitCase{Character::Mash_Ramezoon, "mashRamezoon_SkeletonData", 37.9f, -366.5f, 0.18f},
        PortraitCase{Character::HassanKhole, "hasanKhole_SkeletonData", 3.8f, -451.4f, 0.2f},
        PortraitCase{Character::KhaleHanna, "khaleHana_SkeletonData", 3, -361, 0.18f},
        PortraitCase{Character::Maryam, "nazaninIstade-final_SkeletonData", 5, -444, 0.2f},
        PortraitCase{Character::Reza, "reza_SkeletonData", 0.7f, -457.6f, 0.19f},
        PortraitCase{Character::Mozaffar, "mozafar_SkeletonData", 10.5f, -368.1f, 0.17f},
        PortraitCase{Character::Hashem, "hashem_SkeletonData", 31.2f, -449, 0.19f},
        PortraitCase{Character::Mash_Ghorboon, "mashGhorbon_SkeletonData", 5, -355, 0.16f},
        PortraitCase{Character::Saeed, "saeed_SkeletonData", 42.6f, -432.1f, 0.19f},
        PortraitCase{Character::Felafeli, "felafeli_SkeletonData", 0.2f, -422.9f, 0.19f}),
    [](const ::testing::TestParamInfo<PortraitCase>& info) {
      // The enum's value is the index into the names, so this relies on the speakers being
      // numbered from zero in the order of that table.
      return std::string(
          content::EnumNames<Character>::names[static_cast<int>(info.param.character)]);
    });

TEST_F(Playback, OutOfRangeSpeakerOrSideLeavesThePortraitAsItWas) {
  // Gives the portrait a known speaker and side, so the checks after the next call can tell kept
  // values from changed ones.
  town.dialogue->DisplayCharacter(Character::Saeed, Direction::Right);
  // 15 is one past the last speaker. Skeleton and offset stay Saeed's, yet the call still has
  // effects: the scale becomes 0.3 on all three axes instead of his 0.19, and the parent moves to
  // the left.
  town.dialogue->DisplayCharacter(static_cast<Character>(15), Direction::Left);
  EXPECT_EQ(town.portrait->skeleton()->name, "saeed_SkeletonData");
  EXPECT_EQ(town.portraitRect->anchoredPosition, (engine::Vector2{42.6f, -432.1f}));
  EXPECT_EQ(town.portrait->transform().localScale(), (engine::Vector3{0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(town.portraitParent->anchoredPosition, DialogueTown::kLeftAnchor);

  // Here the speaker is valid and the side is not. The figure changes to Reza, while the anchor
  // and facing match the left side set by the call before.
  town.dialogue->DisplayCharacter(Character::Reza, static_cast<Direction>(2));
  EXPECT_EQ(town.portrait->skeleton()->name, "reza_SkeletonData");
  EXPECT_EQ(town.portraitParent->anchoredPosition, DialogueTown::kLeftAnchor);
  EXPECT_LT(engine::Quaternion::Angle(town.portrait->transform().localRotation(),
                                      engine::Quaternion::Identity()),
            0.01f);
}

// The state is a plain int so that rows can hold values with no enumerator, such as -1.
struct ExpressionCase {
  int faceState;
  const char* animation;
};

void PrintTo(const ExpressionCase& c, std::ostream* os) {
  *os << "faceState " << c.faceState;
}

class Expression : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(Expression, NameOfEveryFaceState) {
  EXPECT_EQ(Vorra_DialogueManager::GetAnimationName(static_cast<FaceState>(GetParam().faceState)),
            GetParam().animation);
}

// States 6 to 10 repeat 0 to 4 with "1-" in front: 9 is 6 + 3, so it gives "1-idle-khande". State
// 5 has no such twin. Both 11 and -1 come out as "idle-adi", the name for state 0.
INSTANTIATE_TEST_SUITE_P(
    FaceStates, Expression,
    ::testing::Values(ExpressionCase{0, "idle-adi"}, ExpressionCase{1, "idle-asabani"},
                      ExpressionCase{2, "idle-narahat"}, ExpressionCase{3, "idle-khande"},
                      ExpressionCase{4, "idle-tajob"}, ExpressionCase{5, "idle-tars"},
                      ExpressionCase{6, "1-idle-adi"}, ExpressionCase{7, "1-idle-asabani"},
                      ExpressionCase{8, "1-idle-narahat"}, ExpressionCase{9, "1-idle-khande"},
                      ExpressionCase{10, "1-idle-tajob"}, ExpressionCase{11, "idle-adi"},
                      ExpressionCase{-1, "idle-adi"}),
    [](const ::testing::TestParamInfo<ExpressionCase>& info) {
      const int state = info.param.faceState;
      const auto& names = content::EnumNames<FaceState>::names;
      // The range is checked before indexing because the table holds states outside the enum on
      // purpose.
      if (state >= 0 && state < static_cast<int>(names.size())) return std::string(names[state]);
      // A test name cannot contain a minus sign, so the sign becomes a word and -1 is named
      // "BelowTheNames_1". The std::string in the middle is needed because two literals cannot be
      // added.
      return (state < 0 ? "Below" : "Past") + std::string("TheNames_") +
             std::to_string(state < 0 ? -state : state);
    });

TEST_F(Playback, EachLinePosesItsSpeakerWithALoopingExpression) {
  DialogueDetails angry = Line("angry");
  angry.character = Character::Rajab;
  angry.direction = Direction::Right;
  angry.faceState = FaceState::rajab_Khoshhal;
  // No direction is set here, so the portrait has to come back to the left after the line before
  // had put it on the right.
  DialogueDetails calm = Line("calm");
  calm.character = Character::Maryam;
  calm.faceState = FaceState::Tars;
  town.dialogue->StartDialogue(town.List({{angry, calm}}), nullptr);
  EXPECT_EQ(town.portrait->skeleton()->name, "rajab_SkeletonData");
  EXPECT_EQ(town.portrait->animationName(), "1-idle-khande");
  EXPECT_TRUE(town.portrait->animationLoops());
  town.Tap();
  EXPECT_EQ(town.portrait->skeleton()->name, "nazaninIstade-final_SkeletonData");
  EXPECT_EQ(town.portrait->animationName(), "idle-tars");
  EXPECT_EQ(town.portraitParent->anchoredPosition, DialogueTown::kLeftAnchor);
}

TEST(PlaybackQuest, TheGraveFlowerAppearsWithADialogueOfQuestTwo) {
  // Quest 1 is the counterpart that must leave the flower hidden. A new town for each quest keeps
  // one result from showing in the other.
  for (int quest : {1, 2}) {
    DialogueTown town(quest);
    EXPECT_FALSE(town.graveFlower->activeSelf());
    town.dialogue->StartDialogue(town.List({{Line("grave")}}), nullptr);
    EXPECT_EQ(town.graveFlower->activeSelf(), quest == 2) << "quest " << quest;
  }
}

// How many advert requests the quest adds after its dialogue opens, and how many more after it
// closes.
struct AdvertCase {
  int quest;
  int atStart, atEnd;
};

void PrintTo(const AdvertCase& c, std::ostream* os) {
  *os << "quest " << c.quest;
}

class AdvertPause : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(AdvertPause, AdvertRequestedSevenTenthsAfterOpeningOrClosing) {
  const AdvertCase& c = GetParam();
  DialogueTown town(c.quest);
  // Counted from here, so requests made while the town was set up do not matter.
  const int before = town.advertRequests();
  town.dialogue->StartDialogue(town.List({{Line("line")}}), nullptr);
  // The two runs bracket the 0.7 second delay: nothing at 0.65, the request by 0.75. After the
  // closing tap, 0.6 and then 0.15 do the same.
  town.t.RunFor(0.65);
  EXPECT_EQ(town.advertRequests() - before, 0);
  town.t.RunFor(0.1);
  EXPECT_EQ(town.advertRequests() - before, c.atStart);
  town.t.RunFor(1);
  town.Tap();  // ends the dialogue
  town.t.RunFor(0.6);
  EXPECT_EQ(town.advertRequests() - before, c.atStart);
  town.t.RunFor(0.15);
  EXPECT_EQ(town.advertRequests() - before, c.atStart + c.atEnd);
}

// Quest 14 asks at both ends, 6, 23 and 25 at the close alone, and 5 and 22 not at all. The other
// rows ask at the opening alone.
INSTANTIATE_TEST_SUITE_P(
    Quests, AdvertPause,
    ::testing::Values(AdvertCase{3, 1, 0}, AdvertCase{11, 1, 0}, AdvertCase{14, 1, 1},
                      AdvertCase{20, 1, 0}, AdvertCase{21, 1, 0}, AdvertCase{31, 1, 0},
                      AdvertCase{32, 1, 0}, AdvertCase{36, 1, 0}, AdvertCase{6, 0, 1},
                      AdvertCase{23, 0, 1}, AdvertCase{25, 0, 1}, AdvertCase{5, 0, 0},
                      AdvertCase{22, 0, 0}),
    [](const auto& info) { return "Quest" + std::to_string(info.param.quest); });

TEST(DialogueTriggerIndex, LivesInTheSavedState) {
  TestWorld t;
  auto& triggers = t.world.CreateObject("Triggers").AddComponent<Vorra_DialogueTriggerManager>();
  EXPECT_EQ(Vorra_DialogueTriggerManager::Instance, &triggers);
  EXPECT_EQ(triggers.currentTriggerIndex(), 0);
  // Written to the store behind the manager's back. Reading 4 afterwards shows that the getter
  // goes to the store and keeps no copy of its own.
  t.store.SetInt("currentTriggerIndex", 4);
  EXPECT_EQ(triggers.currentTriggerIndex(), 4);
  triggers.SetCurrentTriggerIndex(6);
  EXPECT_EQ(t.store.GetInt("currentTriggerIndex"), 6);
}

}  // namespace

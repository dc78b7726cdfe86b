/*
 * Walks a simulated avatar into the town's dialogue triggers and checks what follows: the lock on
 * movement, the dialogue, the quest and trigger indices, and the characters released. The fixture
 * turns quest 9 into a trigger quest and gives quest 10 one figure, so a wrong release shows up in
 * the cast lists. Story edits and stored values go in before Open, which sets the quest up from
 * them; trigger components are adjusted after it. Plain, ringing and walk-to triggers move the
 * indices at different moments, so the tests read them on entry, when the dialogue opens and after
 * the last tap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "characters/Vorra_CharacterManager.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "quests/New_DialogueTrigger.h"
#include "quests/New_QuestManager.h"
#include "quests/QuestTown.h"

namespace {

constexpr int kQuest = 9;

class DialogueTrigger : public ::testing::Test {
 protected:
  DialogueTrigger() {
    New_QuestData& quest = town.story[kQuest];
    quest.isDialogueTrigger = true;
    // With None the quest place shows no button, which leaves the trigger as the way into this
    // quest's dialogue.
    quest.questActivateButton = QuestType::None;
    // The next quest's characters, to see which ones a trigger releases.
    New_QuestData& next = town.story[kQuest + 1];
    // Character, place and rotation sit in matching lists, so an entry added to one needs its
    // partner in the other two.
    next.spawnCharacters = {{&town.figure}};
    next.spawnPoints = {{{-3, 0, -3}}};
    next.rotationSpawnPoints = {{engine::Quaternion::Identity()}};
  }

  // Ends on the lock rather than on the dialogue, because ringing and walk-to triggers lock first
  // and talk later. False means ten seconds passed without it.
  bool WalkIntoTrigger(int k) {
    return town.Walk(QuestTown::kTriggerKeys[k], [this] { return Locked(); });
  }
  // Needs both signs at once, so a false result proves only that one of them is back; where the
  // joystick matters it is checked on its own.
  bool Locked() const {
    PlayerMovement& avatar = town.avatar();
    return !avatar.canMove && !avatar.joystick->gameObject().activeSelf();
  }
  Vorra_CharacterManager& cast() const { return *Vorra_CharacterManager::Instance; }

  QuestTown town;
};

TEST_F(DialogueTrigger, TheQuestSwitchesOnTheTriggerWhoseTurnItIs) {
  // Stored before Open, because the setup there picks the trigger by this index; written later it
  // would change nothing on screen.
  town.game.store.SetInt("currentTriggerIndex", 1);
  town.Open(kQuest);
  EXPECT_FALSE(town.trigger(0).gameObject().activeSelf());
  EXPECT_TRUE(town.trigger(1).gameObject().activeSelf());
  EXPECT_FALSE(town.trigger(2).gameObject().activeSelf());
}

TEST_F(DialogueTrigger, NoTriggerIsSwitchedOnWhenItsTurnCannotCome) {
  struct Case {
    const char* why;
    int triggerIndex;
    bool previousHoldsBack;
  };
  // With three triggers the valid indices are 0 to 2, so 3 is the first one past the end. The last
  // case has a valid index and is stopped by the quest before it.
  for (const Case& c :
       {Case{"past the list", QuestTown::kTriggers, false}, Case{"negative", -1, false},
        Case{"held back after a home scene", 0, true}}) {
    // Each case gets its own town, so a trigger left on by one case cannot show up in the next.
    QuestTown fresh;
    fresh.story[kQuest].isDialogueTrigger = true;
    fresh.story[kQuest - 1].isActiveAfterChangeScene = c.previousHoldsBack;
    fresh.game.store.SetInt("currentTriggerIndex", c.triggerIndex);
    fresh.Open(kQuest);
    for (int k = 0; k < QuestTown::kTriggers; ++k)
      EXPECT_FALSE(fresh.trigger(k).gameObject().activeSelf()) << c.why;
  }
}

TEST_F(DialogueTrigger, Quest24SwitchesItsTriggerOnWithoutTheFlag) {
  town.Open(24);
  EXPECT_TRUE(town.trigger(0).gameObject().activeSelf());
}

TEST_F(DialogueTrigger, PlainTriggerPlaysItsDialogueAndCompletesTheQuest) {
  New_QuestData& quest = town.story[kQuest];
  quest.spawnCharacters = {{&town.figure}};
  quest.spawnPoints = {{{3, 0, 3}}};
  quest.rotationSpawnPoints = {{engine::Quaternion::Identity()}};
  town.Open(kQuest);
  // Taken now because completing the quest moves this figure to the earlier list and refills the
  // current list with quest 10's.
  const engine::Ref<Vorra_CharacterBehaviour> ours = cast().currentSpawnedCharacters.at(0);

  ASSERT_TRUE(WalkIntoTrigger(0));
  EXPECT_FALSE(town.trigger(0).gameObject().activeSelf());
  ASSERT_TRUE(town.DialogueOpen());
  ASSERT_TRUE(town.TapThroughDialogue());

  EXPECT_EQ(town.current(), kQuest + 1);
  EXPECT_EQ(town.previous(), kQuest);
  EXPECT_EQ(town.triggerIndex(), 1);
  EXPECT_TRUE(town.trigger(0).isDialogueStarted);
  EXPECT_FALSE(town.trigger(0).gameObject().activeSelf());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(town.avatar().joystick->gameObject().activeSelf());
  // Only the completed quest's characters are released; the next quest's are current.
  const auto& earlier = cast().previousSpawnedCharacters;
  EXPECT_NE(std::find(earlier.begin(), earlier.end(), ours), earlier.end());
  // The one entry is quest 10's figure. A release that ran after quest 10's setup would have taken
  // it along and left this list empty, as it does for a ringing trigger.
  EXPECT_EQ(cast().currentSpawnedCharacters.size(), 1u);
}

TEST_F(DialogueTrigger, RingingTriggerRingsFirstAndMovesBothIndicesTwice) {
  town.story[kQuest].isRinging = true;
  town.Open(kQuest);
  ASSERT_TRUE(WalkIntoTrigger(0));
  EXPECT_EQ(town.triggerIndex(), 1) << "advanced on entry";
  EXPECT_FALSE(town.DialogueOpen());
  // The trigger stays active while it rings and goes off only when the dialogue opens.
  EXPECT_TRUE(town.trigger(0).gameObject().activeSelf());
  EXPECT_TRUE(town.town().ringing_AudioSource->isPlaying());

  // Checks at 2.9 and 3.1 seconds bracket the three-second ring.
  town.game.RunFor(QuestTown::kRingSeconds - 0.1);
  EXPECT_FALSE(town.DialogueOpen());
  town.game.RunFor(0.2);
  ASSERT_TRUE(town.DialogueOpen());
  // The quest index moves 9 to 10 as the dialogue opens and 10 to 11 when it ends; the trigger
  // index moves 0 to 1 on entry and 1 to 2 at the end.
  EXPECT_EQ(town.current(), kQuest + 1);
  EXPECT_TRUE(town.trigger(0).isDialogueStarted);
  EXPECT_FALSE(town.trigger(0).gameObject().activeSelf());

  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_EQ(town.current(), kQuest + 2);
  EXPECT_EQ(town.previous(), kQuest) << "the extra step leaves the previous index alone";
  EXPECT_EQ(town.triggerIndex(), 2);
  // A kill now must not come back at the next quest with the trigger of this one.
  const auto& disk = town.game.store.disk()->values;
  EXPECT_EQ(disk.at("currentQuestIndex"), engine::StoreValue(kQuest + 2));
  EXPECT_EQ(disk.at("currentTriggerIndex"), engine::StoreValue(2));
  EXPECT_FALSE(Locked());
  // The release runs after the next quest is set up, so its characters go along.
  EXPECT_TRUE(cast().currentSpawnedCharacters.empty());
}

TEST_F(DialogueTrigger, WalkToTriggerLeadsTheAvatarToItsPointAndKeepsTheQuest) {
  town.Open(kQuest);
  engine::GameObject& point = town.game.world.CreateObject("Target");
  // Three units to the side of trigger 0's place, so there is a stretch left to be led after the
  // avatar enters the trigger.
  point.transform().SetPosition({3, 0, 8});
  town.trigger(0).targetPoint = &point.transform();

  ASSERT_TRUE(WalkIntoTrigger(0));
  town.game.Step(2);
  EXPECT_TRUE(town.avatar().animator->GetBool("walk"));
  ASSERT_TRUE(town.Walk(
      engine::Key::Right,
      [&] { return town.avatar().transform().position() == point.transform().position(); }, 3))
      << "the avatar is led, whatever the keys say";
  EXPECT_FALSE(town.avatar().animator->GetBool("walk"));
  EXPECT_TRUE(town.trigger(0).gameObject().activeSelf());
  town.game.RunFor(0.45);
  EXPECT_FALSE(town.DialogueOpen()) << "it settles for half a second";
  town.game.RunFor(0.1);
  ASSERT_TRUE(town.DialogueOpen());
  EXPECT_FALSE(town.trigger(0).gameObject().activeSelf());
  // A walk-to trigger is marked only once its dialogue has ended, while a ringing one is already
  // marked when the dialogue opens.
  EXPECT_FALSE(town.trigger(0).isDialogueStarted);

  ASSERT_TRUE(town.TapThroughDialogue());
  EXPECT_EQ(town.current(), kQuest);
  EXPECT_EQ(town.triggerIndex(), 1);
  EXPECT_TRUE(town.trigger(0).isDialogueStarted);
  EXPECT_FALSE(Locked());
  // The quest did not advance, so quest 10 was not set up and its figure is not here.
  EXPECT_TRUE(cast().currentSpawnedCharacters.empty());
}

TEST_F(DialogueTrigger, AWalkToPointAlreadyReachedOnlySettles) {
  town.Open(kQuest);
  town.trigger(0).targetPoint = &town.avatar().transform();
  ASSERT_TRUE(WalkIntoTrigger(0));
  const double entered = town.game.world.time();
  while (!town.DialogueOpen() && town.game.world.time() - entered < 2) town.game.Step();
  // Entry and opening are each noticed only after a whole step, hence the tolerance of two frames.
  EXPECT_NEAR(town.game.world.time() - entered, 0.5, 2 * TestWorld::kFrame);
}

TEST_F(DialogueTrigger, AnEmptyDialogueCompletesInTheFrameItStarts) {
  town.Open(kQuest);
  town.trigger(0).triggerDialogues = {};
  // Waits for the quest index and not for the lock: the lock may come and go within one step and
  // never be seen from here.
  ASSERT_TRUE(town.Walk(QuestTown::kTriggerKeys[0], [&] { return town.current() != kQuest; }));
  EXPECT_EQ(town.triggerIndex(), 1);
  EXPECT_FALSE(Locked());
}

TEST_F(DialogueTrigger, OthersThanThePlayerAndUsedTriggersAreIgnored) {
  town.Open(kQuest);
  engine::GameObject& stranger = town.game.world.CreateObject("Stranger");
  // Collider and body give the stranger a real contact with the trigger, so it is ignored for who
  // it is and not for lack of a touch.
  stranger.AddComponent<engine::SphereCollider>().radius = 0.5f;
  engine::Rigidbody& body = stranger.AddComponent<engine::Rigidbody>();
  body.MovePosition(QuestTown::kTriggerPlaces[0]);
  town.game.Step(3);
  EXPECT_FALSE(town.DialogueOpen());
  EXPECT_FALSE(Locked());

  ASSERT_TRUE(WalkIntoTrigger(0));
  ASSERT_TRUE(town.TapThroughDialogue());
  town.game.world.Destroy(stranger);
  // Its first use switched it off, so it is switched on by hand to make a second entry possible.
  town.trigger(0).gameObject().SetActive(true);
  // Backs out of the trigger first, so that walking up again is a new entry.
  town.Hold(engine::Key::Down, 1.5);
  EXPECT_FALSE(town.Walk(
      engine::Key::Up, [&] { return town.DialogueOpen(); }, 3));
  EXPECT_EQ(town.triggerIndex(), 1);
}

}  // namespace

/*
 * Plays the work loop in a booted town: a refill at the post fills the circles, each delivery
 * empties the next one and pays 20 coins, and saved values, quest index, dialogue, arrows and
 * hints follow from that. Each test wraps an EconomyTown in a WorkTown, which boots the wanted
 * quest and stands the avatar at the post. From there the tests press buttons, move the avatar or
 * call the managers directly. Results that need a frame are read after stepping the world, and
 * what must outlive a kill is read from the store's disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/CoinManager.h"
#include "economy/EconomyTown.h"
#include "economy/GameplayManager.h"
#include "economy/Gameplay_Capacity.h"
#include "economy/Gameplay_TriggerPlace.h"
#include "flow/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/FloatingJoystick.h"
#include "platform/PhysicsShapes.h"
#include "platform/Renderer.h"
#include "platform/RtlText.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "quests/GameplayArrowController.h"
#include "quests/QuestArrowController.h"

namespace {

// The town at a quest with the avatar at the work place's post, its controls on screen.
struct WorkTown {
  // Boot goes first because the post is looked up in the world it sets up. The tests press the
  // post's buttons right after this without stepping the world, so placing the avatar must be
  // enough to bring the controls up.
  WorkTown(EconomyTown& t, int quest) : t(t) {
    t.Boot(quest);
    t.PlaceAvatar(t.world.Find("workPost")->transform().position());
  }

  GameManager& gm() const { return *GameManager::Instance; }
  Gameplay_Capacity& capacity() const { return *t.world.FindObjectOfType<Gameplay_Capacity>(true); }
  bool Refill() const { return EconomyTown::Press(t.world.Find("refreshCirclesButton")); }
  bool Deliver() const { return EconomyTown::Press(t.world.Find("deliverCircleButton")); }
  // An active circle is a delivery still owed: a fresh refill counts 5, and each delivery takes
  // one away.
  int shownCircles() const {
    int n = 0;
    for (const auto& c : capacity().fullCircles) n += c->activeSelf();
    return n;
  }
  bool questArrowShown() const { return gm().player->questArrowController->questObj->activeSelf(); }
  bool dialogueActive() const { return Vorra_DialogueManager::Instance->isDialogueActive; }

  EconomyTown& t;
};

}  // namespace

TEST(WorkPlace, ThePostShowsTheControlsOnlyWhileTheAvatarStandsThere) {
  EconomyTown t;
  WorkTown town(t, 5);
  EXPECT_TRUE(town.gm().goWork_UIBtn->activeSelf());
  EXPECT_NE(t.world.Find("refreshCirclesButton"), nullptr);
  // Away from the post the lookup by name gives null, so a test that needs a button or its label
  // must fetch it while the avatar still stands there.
  t.PlaceAvatar({80, 0, 5});
  EXPECT_FALSE(town.gm().goWork_UIBtn->activeSelf());
  EXPECT_EQ(t.world.Find("refreshCirclesButton"), nullptr);
}

TEST(WorkPlace, EachEmptiedCirclePays20InOrderAndARefillStartsAgainAtTheFirst) {
  EconomyTown t;
  // The flag marks the work dialogue as already played, so the third delivery does not open it in
  // the middle of the presses.
  t.store.SetInt("DialogueTriggered", 1);
  WorkTown town(t, 5);
  EXPECT_TRUE(town.Deliver());  // nothing to empty before a refill
  EXPECT_EQ(t.coins(), 1000);
  ASSERT_TRUE(town.Refill());
  EXPECT_EQ(town.shownCircles(), 5);
  // Seven presses meet five circles: 5 times 20 lifts 1000 to 1100, and the last two pay nothing.
  // The disk is compared after every press with no frame in between, so the payment has to be
  // saved as part of the delivery.
  for (int i = 0; i < 7; ++i) {
    town.Deliver();
    EXPECT_EQ(t.store.disk()->values.at("Coins"), engine::StoreValue(t.coins()))
        << "earned coins survive a kill right after";
  }
  EXPECT_EQ(t.coins(), 1100);
  EXPECT_EQ(town.shownCircles(), 0);
  EXPECT_TRUE(GameplayManager::Instance->Coin_AS->isPlaying());
  EXPECT_TRUE(town.capacity().AreAllObjectsInactive());
  // The refill also puts the position back to the first circle, so this delivery empties circle 0,
  // leaves circle 1 full and brings 1100 to 1120.
  town.Refill();
  town.Deliver();
  EXPECT_FALSE(town.capacity().fullCircles[0]->activeSelf());
  EXPECT_TRUE(town.capacity().fullCircles[1]->activeSelf());
  EXPECT_EQ(t.coins(), 1120);
  EXPECT_FALSE(town.dialogueActive());
  EXPECT_EQ(t.questIndex(), 5);
}

TEST(WorkPlace, TheCoinEffectShowsForThreeQuartersOfASecondOfGameTime) {
  EconomyTown t;
  t.store.SetInt("DialogueTriggered", 1);
  WorkTown town(t, 5);
  town.Refill();
  town.Deliver();
  const engine::Ref<engine::GameObject> coins = town.capacity().coins;
  EXPECT_TRUE(coins->activeSelf());
  // With the time scale at zero, two seconds of frames add no game time, so the effect must still
  // show; a timer on unscaled time would have hidden it. The 0.8 seconds that follow are just past
  // the 0.75 it lasts.
  t.world.SetTimeScale(0);
  t.RunFor(2);
  EXPECT_TRUE(coins->activeSelf());
  t.world.SetTimeScale(1);
  t.RunFor(0.8);
  EXPECT_FALSE(coins->activeSelf());
}

TEST(WorkPlace, TheRefillDuringQuest2CompletesItAndShowsTheWorkTutorial) {
  EconomyTown t;
  WorkTown town(t, 2);
  ASSERT_TRUE(town.Refill());
  EXPECT_EQ(t.questIndex(), 3);
  EXPECT_TRUE(town.gm().workTutorial->activeSelf());
  EXPECT_TRUE(town.questArrowShown());  // tested before the index moved on
  EXPECT_EQ(town.shownCircles(), 5);
  // The quest moves on from 2 alone: this refill finds index 3, hides the arrow and leaves the
  // index where it is.
  town.Refill();  // now at quest 3
  EXPECT_FALSE(town.questArrowShown());
  EXPECT_EQ(t.questIndex(), 3);
}

TEST(WorkPlace, TheThirdCirclePlaysTheWorkDialogueOnceInTheGamesLife) {
  // The town is held by pointer because Restart takes the old one and hands back its successor.
  // The inner block ends first, since WorkTown keeps a reference into the town that is given away.
  auto t = std::make_unique<EconomyTown>();
  {
    WorkTown town(*t, 3);
    town.Refill();
    town.Deliver();
    town.Deliver();
    EXPECT_FALSE(town.dialogueActive());
    town.Deliver();
    EXPECT_TRUE(town.dialogueActive());
    EXPECT_FALSE(town.gm().player->canMove);
    EXPECT_FALSE(town.gm().player->joystick->gameObject().activeSelf());
    // A game that dies during the dialogue comes back to play it again.
    EXPECT_EQ(t->store.disk()->values.count("DialogueTriggered"), 0u);
    // The limit of 10 taps keeps a dialogue that will not close from hanging the test; the next
    // check then reports it.
    for (int i = 0; i < 10 && town.dialogueActive(); ++i) t->Tap();
    EXPECT_FALSE(town.dialogueActive());
    EXPECT_EQ(t->questIndex(), 4);
    EXPECT_EQ(t->store.disk()->values.at("DialogueTriggered"), engine::StoreValue(int32_t{1}));
    EXPECT_EQ(t->store.disk()->values.at("currentQuestIndex"), engine::StoreValue(int32_t{4}))
        << "the flag is saved with the quest it completes";
    EXPECT_TRUE(town.questArrowShown());
    EXPECT_TRUE(town.gm().player->canMove);
    EXPECT_TRUE(town.gm().player->joystick->gameObject().activeSelf());
  }
  t = Restart(std::move(t), 60);
  // The quest is put back to 3 while the dialogue flag stays saved, so the flag is the one thing
  // left to hold the dialogue back.
  t->store.SetInt("currentQuestIndex", 3);
  WorkTown town(*t, 3);
  // Coins carry over the restart, so the three deliveries are measured against this count: 3 times
  // 20 is 60. Without the dialogue nothing completes the quest, and the index stays at 3.
  const int before = t->coins();
  town.Refill();
  for (int i = 0; i < 3; ++i) town.Deliver();
  EXPECT_FALSE(town.dialogueActive());
  EXPECT_EQ(t->coins(), before + 60);
  EXPECT_EQ(t->questIndex(), 3);
}

// Killed during the work dialogue, the game comes back at the quest it was to complete.
TEST(WorkPlace, AGameKilledDuringTheWorkDialoguePlaysItAgain) {
  auto t = std::make_unique<EconomyTown>();
  {
    WorkTown town(*t, 3);
    town.Refill();
    for (int i = 0; i < 3; ++i) town.Deliver();
    ASSERT_TRUE(town.dialogueActive());
  }
  t = Restart(std::move(t), 60);
  // Nothing of the dialogue was saved before the kill, so a new order and three more deliveries
  // must open it again, and finishing it moves the quest to 4.
  WorkTown town(*t, 3);
  town.Refill();
  for (int i = 0; i < 3; ++i) town.Deliver();
  EXPECT_TRUE(town.dialogueActive());
  for (int i = 0; i < 10 && town.dialogueActive(); ++i) t->Tap();
  EXPECT_EQ(t->questIndex(), 4);
}

TEST(WorkPlace, TheTriggerPointNeverRepeatsAndTheWorkArrowFollowsIt) {
  EconomyTown t;
  WorkTown town(t, 5);
  GameplayManager& work = *GameplayManager::Instance;
  // With a single point, a draw that may not repeat the last one would have nothing to choose.
  ASSERT_GE(work.triggerGameplay.size(), 2u);
  std::set<engine::Transform*> seen;
  for (int i = 0; i < 200; ++i) {
    engine::Transform* before = work.lastGameplayTrigger.get();
    work.SpawnTriggerAtRandomPoint();
    ASSERT_NE(work.lastGameplayTrigger.get(), before);
    seen.insert(work.lastGameplayTrigger.get());
  }
  // Pointers in a set count distinct points, so equal sizes mean that the 200 draws reached every
  // one of them.
  EXPECT_EQ(seen.size(), work.triggerGameplay.size());
  t.Step();
  const std::vector<Gameplay_TriggerPlace*> placed =
      t.world.FindObjectsOfType<Gameplay_TriggerPlace>();
  // Each direct call places one trigger and removes none, so 200 stand at once, and the last in
  // the list is compared with the latest point drawn.
  ASSERT_EQ(placed.size(), 200u);
  const engine::Vector3 at = placed.back()->transform().position();
  const engine::Vector3 point = work.lastGameplayTrigger->position();
  EXPECT_FLOAT_EQ(at.y, 0);  // on the ground, where its ring is drawn and the avatar walks
  EXPECT_FLOAT_EQ(at.x, point.x);
  EXPECT_FLOAT_EQ(at.z, point.z);

  GameplayArrowController& arrow = *t.world.FindObjectOfType<GameplayArrowController>();
  // The avatar stands 10 units short of the point along x, so the wanted direction is (1, 0, 0).
  // Turning the forward axis by the arrow's rotation gives its facing, and an x above 0.99 allows
  // about 8 degrees of error. The three seconds give the arrow time to turn.
  t.PlaceAvatar(point + engine::Vector3{-10, 0, 0});
  t.RunFor(3);
  const engine::Vector3 facing = arrow.transform().rotation() * engine::Vector3{0, 0, 1};
  EXPECT_GT(facing.x, 0.99f);  // toward the point, to the avatar's right
  EXPECT_EQ(arrow.targetPoint, work.lastGameplayTrigger);
}

// An order taken at the post is delivered on foot: the arrow leads to one marked point at a
// time; walking into it empties a circle, pays and marks another point. With no order left,
// nothing is marked and the arrow leads back to the post.
TEST(WorkPlace, WalkingIntoTheMarkedPointDeliversAndMarksTheNext) {
  EconomyTown t;
  t.store.SetInt("DialogueTriggered", 1);
  WorkTown town(t, 5);
  GameplayManager& work = *GameplayManager::Instance;
  // A frame is stepped before listing, so that the list shows what the last refill or delivery
  // left behind.
  const auto marked = [&] {
    t.Step();
    return t.world.FindObjectsOfType<Gameplay_TriggerPlace>();
  };
  EXPECT_TRUE(marked().empty());
  EXPECT_EQ(work.ArrowTarget().get(), &t.world.Find("workPost")->transform());
  ASSERT_TRUE(town.Refill());
  const int circles = town.shownCircles();
  ASSERT_GE(circles, 2);
  for (int delivered = 1; delivered <= circles; ++delivered) {
    const std::vector<Gameplay_TriggerPlace*> points = marked();
    ASSERT_EQ(points.size(), 1u) << "delivery " << delivered;
    const engine::Vector3 point = points.front()->transform().position();
    EXPECT_EQ(work.ArrowTarget(), work.lastGameplayTrigger);
    // Moving the avatar onto the point is the whole delivery, with no button pressed. The first
    // pass leaves 1020 coins and 4 circles, the fifth 1100 and none.
    t.PlaceAvatar(point);
    EXPECT_EQ(t.coins(), 1000 + 20 * delivered);
    EXPECT_EQ(town.shownCircles(), circles - delivered);
    // The walk back must not pay: the exact coin count in the next pass would show an extra 20.
    t.PlaceAvatar(t.world.Find("workPost")->transform().position());
    if (delivered < circles) {
      const std::vector<Gameplay_TriggerPlace*> next = marked();
      ASSERT_EQ(next.size(), 1u);
      EXPECT_NE(next.front()->transform().position(), point) << "never the same point twice";
    }
  }
  EXPECT_TRUE(marked().empty());
  EXPECT_EQ(work.ArrowTarget().get(), &t.world.Find("workPost")->transform());
}

// An order is walked to its point: none lies within the avatar's reach of the post's zone,
// where he stands to take it (it would pay on the spot).
TEST(WorkPlace, NoPointIsMarkedWhereTheOrderIsTaken) {
  EconomyTown t;
  WorkTown town(t, 5);
  const GameplayManager& work = *GameplayManager::Instance;
  const engine::Shape zone =
      t.world.Find("workPost")->GetComponent<engine::BoxCollider>()->WorldShape();
  const float reach = town.gm().player->GetComponent<engine::SphereCollider>()->WorldShape().radius;
  // The zone is widened by the avatar's radius on every side, which covers all that his sphere can
  // touch while its centre is in the zone. A half extent of 2 with a radius of 0.5, for instance,
  // becomes 2.5.
  const engine::Shape standing = engine::Shape::Box(
      zone.center, zone.rotation, zone.halfExtents + engine::Vector3{reach, reach, reach});
  ASSERT_FALSE(work.triggerGameplay.empty());
  for (const auto& point : work.triggerGameplay) {
    const engine::Vector3 at = point->position();
    // The overlap is tested on a real trigger made from the template at the manager's own height
    // and pitch, because the tilt changes how far its box reaches. It is destroyed again before
    // the next point is tried.
    engine::GameObject& marked = t.world.Instantiate(
        work.gameplayTriggerTemplate, {at.x, GameplayManager::kTriggerHeight, at.z},
        engine::Quaternion::Euler({GameplayManager::kTriggerPitch, 0, 0}));
    EXPECT_FALSE(
        engine::Overlaps(standing, marked.GetComponent<engine::BoxCollider>()->WorldShape()))
        << "the point at (" << at.x << ", " << at.z << ")";
    t.world.Destroy(marked);
  }
}

// The work hint follows the order: with one in hand it leads to the green ring; back at the
// post with none, it names the button that takes the next.
TEST(WorkPlace, TheWorkHintSaysWhatToDoAtThePostAndOnTheWay) {
  EconomyTown t;
  t.store.SetInt("DialogueTriggered", 1);
  WorkTown town(t, 5);
  town.gm().workTutorial->SetActive(true);
  const auto hint = [&] {
    t.Step();
    return town.gm().workTutorial->GetComponent<engine::RtlText>()->text;
  };
  // The label is read now, while the avatar is at the post and the button can be found; the hint
  // must quote this same text.
  const std::string take =
      t.world.Find("refreshCirclesButton")->GetComponent<engine::RtlText>()->text;
  EXPECT_NE(hint().find("«" + take + "»"), std::string::npos) << hint();
  ASSERT_TRUE(town.Refill());
  const std::string onTheWay = hint();
  EXPECT_EQ(onTheWay.find(take), std::string::npos) << onTheWay;
  for (int i = 0; i < 10 && !town.capacity().AreAllObjectsInactive(); ++i) {
    const auto points = t.world.FindObjectsOfType<Gameplay_TriggerPlace>();
    ASSERT_EQ(points.size(), 1u);
    t.PlaceAvatar(points.front()->transform().position());
    // This holds after the last delivery too: the order is finished, but the hint changes back
    // only once the avatar is at the post.
    EXPECT_EQ(hint(), onTheWay);
  }
  t.PlaceAvatar(t.world.Find("workPost")->transform().position());
  EXPECT_NE(hint().find("«" + take + "»"), std::string::npos) << hint();
}

// The green arrow shows only while it leads where the player is wanted, never to where he
// already stands.
TEST(WorkPlace, TheWorkArrowShowsOnlyWhileItLeadsSomewhereThatMatters) {
  // Each row gives the quest, whether coins fall short of its price, whether an order is in hand,
  // whether the avatar is at the post, and whether the arrow should show.
  const struct {
    int quest;
    bool shortOfCoins, order, atPost, shown;
    const char* why;
  } cases[] = {
      {5, false, false, false, false, "nothing to earn for"},
      {5, false, true, false, true, "an order in hand"},
      {5, false, true, true, true, "an order in hand, at the post"},
      {3, false, false, false, true, "the story is played at the work place"},
      {3, false, false, true, false, "standing at the post already"},
      {9, true, false, false, true, "too few coins for the quest"},
      {9, false, false, false, false, "enough coins for the quest"},
  };
  for (const auto& c : cases) {
    EconomyTown t;
    t.store.SetInt("DialogueTriggered", 1);
    WorkTown town(t, c.quest);
    // The order is taken before the avatar is moved off, because the refill button is there only
    // at the post.
    if (c.order) {
      ASSERT_TRUE(town.Refill());
    }
    const int price = t.content().quests[static_cast<size_t>(c.quest)].coinRequirement;
    // One coin below the price is the closest case of falling short: a price of 500 would give
    // 499, against 1500 for the rows with enough.
    CoinManager::Instance->SetCoins(c.shortOfCoins ? price - 1 : price + 1000);
    if (!c.atPost)
      t.PlaceAvatar(t.world.Find("workPost")->transform().position() + engine::Vector3{-14, 0, -8});
    t.Step(2);
    const auto& arrow = *t.world.FindObjectOfType<GameplayArrowController>();
    EXPECT_EQ(arrow.picture->enabled(), c.shown) << c.why;
  }
}

// The first time the green arrow shows, a hint says what it and the compass lead to; once.
TEST(WorkPlace, TheFirstTimeTheWorkArrowShowsAHintSaysWhereEachArrowLeads) {
  EconomyTown t;
  t.store.SetInt("DialogueTriggered", 1);
  WorkTown town(t, 5);
  engine::GameObject* hint = nullptr;
  const auto shown = [&] {
    t.Step(2);
    hint = t.world.Find("workArrowTutorial");
    return hint != nullptr;
  };
  EXPECT_FALSE(shown()) << "the arrow is hidden at the post with no order";
  ASSERT_TRUE(town.Refill());
  t.PlaceAvatar(t.world.Find("workPost")->transform().position() + engine::Vector3{-14, 0, -8});
  ASSERT_TRUE(shown());
  EXPECT_EQ(t.store.GetInt(GameplayArrowController::kExplainedKey), 1);
  // The order is still in hand and the avatar still away, so the arrow has every reason to show;
  // the saved key alone keeps the hint from returning.
  hint->SetActive(false);
  EXPECT_FALSE(shown()) << "explained once in the game's life";
}

TEST(WorkPlace, TheNoOrderNoticeShowsForASecondAndAHalf) {
  EconomyTown t;
  WorkTown town(t, 5);
  Gameplay_Capacity& capacity = town.capacity();
  // The sequence is started directly, and its panel and sound are checked before any frame passes,
  // so both must begin in its first stretch. The 1.6 seconds then run just past its 1.5.
  capacity.StartSequence(capacity.ShowErrorEmpty());
  EXPECT_TRUE(capacity.emptyOrderPanel->activeSelf());
  EXPECT_TRUE(GameplayManager::Instance->Empty_AS->isPlaying());
  t.RunFor(1.6);
  EXPECT_FALSE(capacity.emptyOrderPanel->activeSelf());
  capacity.RefreshCircles();
  // Emptying all circles in one call also leaves the position at 0, ready for the next refill.
  capacity.SetCirclesEmpty();
  EXPECT_TRUE(capacity.AreAllObjectsInactive());
  EXPECT_EQ(capacity.currentIndex, 0);
}

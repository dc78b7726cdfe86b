/*
 * Checks trigger contacts, blocking and collider shapes by placing objects and letting frames
 * pass. Most trigger tests build on Place, which sets a player with a body against a trigger box
 * and collects the enter and exit notes of both sides in one list. Contacts are worked out during
 * fixed steps, so moving an object has no effect on the list until the world has stepped. The
 * later tests cover how shapes follow transforms, parents and sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "support/TestWorld.h"

using engine::BoxCollider;
using engine::Collider;
using engine::Component;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// Notes "<own object> enter|exit <other object>:<other tag>" and may react to an event.
class TriggerLog : public Component {
 public:
  TriggerLog(std::vector<std::string>& out) : out_(&out) {}
  std::function<void()> onEnter;

 protected:
  // The note is written before the reaction runs, so an enter is on record even when onEnter hides
  // this very object.
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    out_->push_back(gameObject().name + " " + what + " " + other.gameObject().name + ":" +
                    other.gameObject().tag);
  }
  std::vector<std::string>* out_;
};

// A quest place: a trigger box of side 2 at x = 5.
struct Place : TestWorld {
  std::vector<std::string> events;
  // These initialisers can use the world because the TestWorld base is built before any member.
  // The player must also stay declared ahead of body, which is bound to a component added to it.
  GameObject& place = world.CreateObject("place");
  GameObject& player = world.CreateObject("player");
  Rigidbody& body;

  Place() : body(player.AddComponent<Rigidbody>()) {
    place.transform().SetPosition({5, 0, 0});
    // The box covers x from 4 to 6. With its radius of 0.5 the player touches it from x = 3.5
    // onwards, so the starting position 0 is well clear.
    place.AddComponent<BoxCollider>().size = {2, 2, 2};
    place.GetComponent<BoxCollider>()->isTrigger = true;
    place.AddComponent<TriggerLog>(events);
    player.tag = "Player";
    player.AddComponent<SphereCollider>().radius = 0.5f;
    player.AddComponent<TriggerLog>(events);
  }
  // Places the player directly, without passing through the points between. Two frames follow
  // because a single one may go by without a fixed step, and then no contact would be checked.
  void MovePlayerTo(float x) {
    player.transform().SetPosition({x, 0, 0});
    Step(2);
  }
};

// Pushes its object along +x every fixed step, as the avatar's movement does.
struct Walker : Component {
  float speed = 5;
  void FixedUpdate() override {
    // Moves the transform itself and leaves the body's velocity alone, so any stopping has to come
    // from the physics step. At speed 5 the walker covers 10 units in two seconds.
    transform().Translate(Vector3{speed * world().fixedDeltaTime(), 0, 0});
  }
};

}  // namespace

TEST(Physics, TriggerEnterAndExitReachBothSidesOnceWithTheOtherColliderAndTag) {
  Place t;
  t.Step(3);
  EXPECT_TRUE(t.events.empty());
  // At 4.5 the player's centre is already inside the box, and each side notes the enter once.
  t.MovePlayerTo(4.5f);
  t.MovePlayerTo(4.8f);  // still inside: nothing new
  EXPECT_EQ(t.events,
            (std::vector<std::string>{"place enter player:Player", "player enter place:Untagged"}));
  t.events.clear();
  t.MovePlayerTo(0);
  t.Step(5);
  EXPECT_EQ(t.events,
            (std::vector<std::string>{"place exit player:Player", "player exit place:Untagged"}));
}

TEST(Physics, ContactsAreCheckedOnFixedStepsOnlySoTimeScaleZeroHoldsThemBack) {
  Place t;
  t.world.SetTimeScale(0);
  // Twelve frames in all pass with the player inside the box, but at time scale 0 none of them
  // brings a fixed step.
  t.MovePlayerTo(5);
  t.Step(10);
  EXPECT_TRUE(t.events.empty());
  t.world.SetTimeScale(1);
  t.Step(2);
  // One enter for each side, found after time runs again although the player has not moved since.
  EXPECT_EQ(t.events.size(), 2u);
}

TEST(Physics, ATriggerThatStopsBeingActiveSendsOneExitToTheOtherSideOnly) {
  struct Case {
    const char* how;
    std::function<void(Place&)> end;
  };
  // In each case the place's own listener stays silent, even when just the collider is disabled.
  // The listener reads the name and tag of the other object, so the exit for a destroyed place has
  // to be sent while that object can still be read.
  const std::vector<Case> cases{
      {"disabled", [](Place& t) { t.place.GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"hidden", [](Place& t) { t.place.SetActive(false); }},
      {"destroyed", [](Place& t) { t.world.Destroy(t.place); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Place t;
    t.MovePlayerTo(5);
    t.events.clear();
    c.end(t);
    t.Step(5);
    EXPECT_EQ(t.events, std::vector<std::string>{"player exit place:Untagged"});
    // The contact itself must be gone too, not only its events.
    EXPECT_EQ(t.world.physics().contactCount(), 0);
  }
}

TEST(Physics, ASideHidingItselfOnEnterLeavesTheOtherSideWithNeitherEnterNorExit) {
  Place t;
  // The place is told first and hides itself at once. The player's enter is then dropped, and
  // since the player never heard an enter it gets no exit either.
  t.place.GetComponent<TriggerLog>()->onEnter = [&] { t.place.SetActive(false); };
  t.MovePlayerTo(5);
  t.Step(5);
  EXPECT_EQ(t.events, std::vector<std::string>{"place enter player:Player"});
}

TEST(Physics, UnloadingASceneEndsItsContactsQuietly) {
  // Declared before the world, so it outlives the listeners that write to it.
  std::vector<std::string> events;
  TestWorld t;
  t.world.RegisterScene("Gameplay", [&](engine::Scene& s) {
    GameObject& place = s.CreateObject("place");
    place.AddComponent<SphereCollider>().isTrigger = true;
    place.AddComponent<TriggerLog>(events);
    GameObject& player = s.CreateObject("player");
    player.AddComponent<Rigidbody>();
    player.AddComponent<SphereCollider>();
    player.AddComponent<TriggerLog>(events);
  });
  t.world.RegisterScene("Menu", [](engine::Scene&) {});
  t.world.LoadScene("Gameplay");
  t.Step(3);
  // Both objects are left at the origin and overlap from the start, giving one enter each. The
  // count has to stay at 2 after the unload, since neither side may hear an exit.
  EXPECT_EQ(events.size(), 2u);
  t.world.LoadScene("Menu");
  t.Step(3);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(t.world.physics().contactCount(), 0);
}

TEST(Physics, ABodyMovesByItsVelocityUntilStopped) {
  Place t;
  GameObject& gone = t.world.CreateObject("gone");  // listed before the player's body
  gone.AddComponent<Rigidbody>();
  t.Step();
  // Takes an earlier body out of the world first, to show that the player's body is still moved
  // after such a removal.
  t.world.Destroy(gone);
  t.Step();
  t.body.velocity = {1, 0, 0};
  t.RunFor(1.0);
  // One unit per second for one second. The tolerance leaves room for a fixed step that falls just
  // before or after the end of the run.
  EXPECT_NEAR(t.player.transform().position().x, 1.0f, 0.021f);
  t.body.velocity = Vector3::Zero();
  const float stoppedAt = t.player.transform().position().x;
  t.RunFor(1.0);
  // Exact equality, since a body with zero velocity must not drift at all.
  EXPECT_EQ(t.player.transform().position().x, stoppedAt);
}

TEST(Physics, ABlockerStopsAWalkerAtItsFaceAndAWalkerWithoutBodyPassesThrough) {
  for (bool withBody : {true, false}) {
    SCOPED_TRACE(withBody ? "with a body" : "without a body");
    TestWorld t;
    GameObject& wall = t.world.CreateObject("wall");
    wall.transform().SetPosition({3, 0, 0});
    // A side of 1 around x = 3 puts the near face at 2.5, and the height and depth leave no way
    // around it.
    wall.AddComponent<BoxCollider>().size = {1, 4, 10};
    GameObject& walker = t.world.CreateObject("walker");
    walker.AddComponent<SphereCollider>().radius = 0.5f;
    if (withBody) walker.AddComponent<Rigidbody>();
    walker.AddComponent<Walker>();
    t.RunFor(2.0);  // 10 units of walking
    const float x = walker.transform().position().x;
    if (withBody) {
      EXPECT_NEAR(x, 2.0f, 1e-3f);  // wall face at 2.5, minus the radius
      // Being pushed out of the wall may change x only, so y stays exactly 0.
      EXPECT_EQ(walker.transform().position().y, 0);
    } else {
      EXPECT_GT(x, 9.0f);
    }
  }
}

TEST(Physics, ATriggerDoesNotBlock) {
  TestWorld t;
  GameObject& zone = t.world.CreateObject("zone");
  zone.transform().SetPosition({3, 0, 0});
  // Lies across the walker's path at the same x as the wall in the blocking test, so isTrigger is
  // what lets the walker through.
  zone.AddComponent<BoxCollider>().isTrigger = true;
  GameObject& walker = t.world.CreateObject("walker");
  walker.AddComponent<SphereCollider>();
  walker.AddComponent<Rigidbody>();
  walker.AddComponent<Walker>();
  t.RunFor(2.0);
  EXPECT_GT(walker.transform().position().x, 9.0f);
}

TEST(Physics, ReparentingAColliderUnderABodyLetsItMeetTriggers) {
  Place t;
  GameObject& other = t.world.CreateObject("sensor");
  other.AddComponent<SphereCollider>().radius = 0.5f;
  other.transform().SetPosition({-5, 0, 0});
  t.Step(2);
  // Until now the sensor had no body above it. Under the player it counts as part of the player's
  // body, and the zero local position puts it at the player's centre, so both colliders reach the
  // place together.
  other.transform().SetParent(&t.player.transform(), false);
  other.transform().SetLocalPosition(Vector3::Zero());
  t.MovePlayerTo(5);
  // The sensor's own object has no listener; its body's object hears its contact too.
  EXPECT_EQ(t.events, (std::vector<std::string>{
                          "place enter player:Player", "player enter place:Untagged",
                          "place enter sensor:Untagged", "player enter place:Untagged"}));
}

TEST(Physics, AColliderShapeFollowsEveryChangeOfItsObjectItsParentsAndItsOwnSize) {
  struct Rig : TestWorld {
    GameObject& grand = world.CreateObject("grand");
    GameObject& parent = world.CreateObject("parent", &grand.transform());
    GameObject& child = world.CreateObject("child", &parent.transform());
    GameObject& elsewhere = world.CreateObject("elsewhere");
    // A default box has sides of 1, hence half extents of 0.5 in the cases that change neither
    // scale nor size.
    BoxCollider& box = child.AddComponent<BoxCollider>();
    Rig() {
      child.transform().SetLocalPosition({1, 0, 0});
      elsewhere.transform().SetPosition({0, 0, 7});
    }
  };
  struct Case {
    const char* change;
    std::function<void(Rig&)> apply;
    Vector3 halfExtents;
  };
  const std::vector<Case> cases{
      {"grandparent moves",
       [](Rig& r) {
         r.grand.transform().SetPosition({3, 0, 2});
       },
       {.5f, .5f, .5f}},
      {"grandparent scales",
       [](Rig& r) {
         // Scale passes down through both levels: the half extents double to 1 and the child's
         // centre moves from x = 1 to x = 2.
         r.grand.transform().SetLocalScale({2, 2, 2});
       },
       {1, 1, 1}},
      {"parent turns",
       [](Rig& r) {
         // Swings the child around its parent, from (1, 0, 0) to (0, 0, -1), although its local
         // position is unchanged.
         r.parent.transform().SetEulerAngles({0, 90, 0});
       },
       {.5f, .5f, .5f}},
      {"parent re-parented",
       [](Rig& r) { r.parent.transform().SetParent(&r.elsewhere.transform(), false); },
       {.5f, .5f, .5f}},
      {"object moves",
       [](Rig& r) {
         r.child.transform().Translate({0, 0, 1});
       },
       {.5f, .5f, .5f}},
      {"size changes",
       [](Rig& r) {
         r.box.size = {4, 2, 2};
       },
       {2, 1, 1}},
      {"centre changes",
       [](Rig& r) {
         r.box.center = {0, 1, 0};
       },
       {.5f, .5f, .5f}},
      {"moved while disabled",
       [](Rig& r) {
         // The move happens while the collider is off, so its shape must be right again once it is
         // enabled, here centred at (-3, 0, 0).
         r.box.SetEnabled(false);
         r.grand.transform().SetPosition({-4, 0, 0});
         r.box.SetEnabled(true);
       },
       {.5f, .5f, .5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Rig r;
    // Reading the shape before the change matters: a shape remembered from this first read would
    // show up as stale in the checks below.
    EXPECT_EQ(r.box.WorldShape().center, (Vector3{1, 0, 0}));
    c.apply(r);
    const engine::Shape shape = r.box.WorldShape();
    // The expected centre is worked out from the transform each time. With a box centre of (0, 1,
    // 0) it is (1, 1, 0).
    const Vector3 expected = r.child.transform().TransformPoint(r.box.center);
    EXPECT_NEAR((shape.center - expected).Magnitude(), 0, 1e-5f);
    EXPECT_NEAR((shape.halfExtents - c.halfExtents).Magnitude(), 0, 1e-5f);
  }
}

TEST(Physics, ASphereGrowsWithItsRadius) {
  TestWorld t;
  SphereCollider& ball = t.world.CreateObject("ball").AddComponent<SphereCollider>();
  EXPECT_EQ(ball.WorldShape().radius, 0.5f);
  // The radius is set after the shape was read once, so the second read must pick up the new
  // value.
  ball.radius = 2;
  EXPECT_EQ(ball.WorldShape().radius, 2);
}

TEST(Physics, ATriggerCarriedByItsParentMeetsWhatItReaches) {
  Place t;
  GameObject& cart = t.world.CreateObject("cart");
  cart.AddComponent<Rigidbody>();
  GameObject& sensor = t.world.CreateObject("sensor", &cart.transform());
  // The trigger hangs 3 units ahead of the cart and is never moved itself. With the cart at z = -3
  // it lands on the player at the origin.
  sensor.transform().SetLocalPosition({0, 0, 3});
  sensor.AddComponent<SphereCollider>().isTrigger = true;
  sensor.AddComponent<TriggerLog>(t.events);
  cart.transform().SetPosition({-10, 0, 0});
  t.Step(2);
  EXPECT_TRUE(t.events.empty());
  cart.transform().SetPosition({t.player.transform().position().x, 0, -3});
  t.Step(2);
  EXPECT_EQ(t.events, (std::vector<std::string>{"player enter sensor:Untagged",
                                                "sensor enter player:Player"}));
  t.events.clear();
  cart.transform().SetPosition({-10, 0, 0});
  t.Step(2);
  EXPECT_EQ(t.events,
            (std::vector<std::string>{"player exit sensor:Untagged", "sensor exit player:Player"}));
}

TEST(Physics, ADisabledColliderMeetsNothingUntilEnabledWhereItThenIs) {
  Place t;
  SphereCollider& ball = *t.player.GetComponent<SphereCollider>();
  // Disabled at x = 0 and enabled at x = 5, so the enter that follows shows that the new position
  // is the one used.
  ball.SetEnabled(false);
  t.MovePlayerTo(5);
  EXPECT_TRUE(t.events.empty());
  ball.SetEnabled(true);
  t.Step(2);
  EXPECT_EQ(t.events,
            (std::vector<std::string>{"place enter player:Player", "player enter place:Untagged"}));
}

/*
 * Checks how passers-by walk between two points, swaying sideways and turning at the ends, and how
 * two kinds of spawner set templates out at spawn points. Small fixtures register a one-off scene,
 * load it and step the world until its components have started, so a test begins with live
 * objects. Tests then advance the world frame by frame and compare positions, yaw or names. The
 * closing test does the same on the full town, where the walkers come from its content.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "characters/AberMovement.h"
#include "characters/AberSpawnerManager.h"
#include "characters/NotRandomAberSpawner.h"
#include "characters/PasserByTemplate.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "support/Town.h"

using engine::Vector3;

namespace {

// One passer-by on its own path in an empty scene, started.
struct Walker {
  // The scene builder captures these arguments by reference, so it has to run before the
  // constructor returns; the first step below sees to that.
  Walker(Vector3 from, Vector3 to, float startYaw = 0, double startFrame = TestWorld::kFrame) {
    t.world.RegisterScene("Street", [&](engine::Scene& scene) {
      engine::GameObject& go = scene.CreateObject("walker");
      go.transform().SetRotation(engine::Quaternion::Euler(0, startYaw, 0));
      a = &go.AddComponent<AberMovement>();
      a->spawnPoint = from;
      a->endPoint = to;
      a->animator = &go.AddComponent<engine::Animator>();
    });
    t.world.LoadScene("Street");
    t.Step();               // built
    t.Step(1, startFrame);  // started
  }
  float yaw() const { return a->transform().eulerAngles().y; }
  // Steps until the passer-by heads the other way; false if it never does.
  bool StepUntilTurn() {
    // The heading is read before stepping, so a turn in the very first frame counts too. The frame
    // limit makes a walker that never turns fail the test instead of hanging it.
    const bool heading = a->movingToEnd();
    for (int i = 0; i < 2000; ++i) {
      t.Step();
      if (a->movingToEnd() != heading) return true;
    }
    return false;
  }

  TestWorld t;
  AberMovement* a = nullptr;
};

TEST(PasserBy, TurnsRoundAtEachEndOfItsPath) {
  Walker w({0, 0, 0}, {10, 0, 0});
  EXPECT_TRUE(w.a->movingToEnd());
  EXPECT_NEAR(w.yaw(), 0, 1e-3);
  ASSERT_TRUE(w.StepUntilTurn());
  // The turn comes within the arrival distance of the end, not exactly on it, hence the wide
  // tolerance.
  EXPECT_NEAR(w.a->basePosition().x, 10, AberMovement::kArrival);
  EXPECT_NEAR(w.yaw(), 180, 1e-3);
  ASSERT_TRUE(w.StepUntilTurn());
  EXPECT_NEAR(w.a->basePosition().x, 0, AberMovement::kArrival);
  EXPECT_NEAR(w.yaw(), 0, 1e-3);
}

// Starting at yaw 90, a turn relative to the current yaw would give 270; the expected 180 shows
// that the yaw is set outright.
TEST(PasserBy, AnyYawButTheHalfTurnBecomesTheHalfTurn) {
  Walker w({0, 0, 0}, {10, 0, 0}, 90);
  ASSERT_TRUE(w.StepUntilTurn());
  EXPECT_NEAR(w.yaw(), 180, 1e-3);
}

TEST(PasserBy, SwaysAcrossItsPathOnly) {
  Walker w({0, 0, 0}, {10, 0, 0});
  const Vector3 axis = w.a->lateralAxis();
  EXPECT_NEAR(axis.x, 0, 1e-6);
  EXPECT_NEAR(axis.y, 0, 1e-6);
  EXPECT_NEAR(axis.z, -1, 1e-6);
  float widest = 0, lowest = 0;
  for (int i = 0; i < 72; ++i) {  // a little over one 1.2 s sway
    w.t.Step();
    const Vector3 p = w.a->transform().position();
    EXPECT_NEAR(p.x, w.a->basePosition().x, 1e-5);
    EXPECT_EQ(p.y, 0);
    widest = std::max(widest, p.z);
    lowest = std::min(lowest, p.z);
    EXPECT_LE(std::abs(w.a->lateralOffset()), w.a->lateralDistance + 1e-6f);
  }
  // Both extremes must be reached, so the loop above has to last for a whole sway to each side.
  EXPECT_NEAR(lowest, -0.5f, 0.01f);
  EXPECT_NEAR(widest, 0.5f, 0.01f);
  EXPECT_TRUE(w.a->animator->GetBool("walk"));
}

// Each step of the sway counts the frame in which its offset was set, so uneven frames keep
// its pace: after a long frame the next offset has gone on by that frame.
TEST(PasserBy, TheSwayCountsTheFrameInWhichEachOffsetWasSet) {
  Walker w({0, 0, 0}, {10, 0, 0}, 0, 0.25);
  EXPECT_EQ(w.a->lateralOffset(), 0);
  w.t.Step();
  // The zero offset was set in the 0.25 s starting frame, so the next one has advanced by 0.25 s,
  // although the step just taken was a normal frame.
  const float expected = w.a->lateralDistance * 0.25f / w.a->lateralMoveDuration;
  EXPECT_NEAR(w.a->lateralOffset(), expected, 1e-5);
}

TEST(PasserBy, WithBothEndsTogetherItTurnsEveryFrameInPlace) {
  Walker w({3, 0, 3}, {3, 0, 3});
  // With no direction between the ends there is no sideways axis either, so the sway cannot move
  // the walker.
  EXPECT_EQ(w.a->lateralAxis(), Vector3{});
  for (int i = 0; i < 5; ++i) {
    const bool heading = w.a->movingToEnd();
    w.t.Step();
    EXPECT_NE(w.a->movingToEnd(), heading);
    EXPECT_EQ(w.a->transform().position(), (Vector3{3, 0, 3}));
  }
  EXPECT_TRUE(w.a->animator->GetBool("walk"));
}

TEST(PasserBy, ASwayWithoutDurationDoesNotHang) {
  Walker w({0, 0, 0}, {10, 0, 0});
  w.a->lateralMoveDuration = 0;
  w.t.Step(10);
  // Getting here shows that the steps return; a NaN offset from dividing by zero would fail this
  // comparison.
  EXPECT_LE(std::abs(w.a->lateralOffset()), w.a->lateralDistance);
}

// Spawners of `templates` marked templates at `points` spawn points along x.
template <class Spawner>
struct SpawnStreet {
  SpawnStreet(int templates, int points) {
    t.world.RegisterScene("Street", [=](engine::Scene& scene) {
      Spawner& spawner = scene.CreateObject("spawner").AddComponent<Spawner>();
      // The names matter: Placed() picks out spawned objects by their leading "t", which neither
      // "spawner" nor "point" has.
      for (int i = 0; i < templates; ++i)
        spawner.aberPrefabs.push_back({"t" + std::to_string(i), [](engine::GameObject&) {}});
      for (int i = 0; i < points; ++i) {
        engine::GameObject& p = scene.CreateObject("point" + std::to_string(i));
        p.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
        spawner.spawnPoints.emplace_back(&p.transform());
      }
    });
    t.world.LoadScene("Street");
    t.Step(2);  // built, then started
  }
  // Template name by the spawn point it stands at.
  std::map<int, std::string> Placed() const {
    // Two objects at one point would share a key and the later would replace the earlier, so a
    // doubled-up spawn shows as a missing entry. An object at x = 20 gets key 2.
    std::map<int, std::string> placed;
    for (const auto& go : t.world.activeScene()->objects())
      if (go->name.starts_with("t"))
        placed[static_cast<int>(std::lround(go->transform().position().x / 10))] = go->name;
    return placed;
  }
  TestWorld t;
};

// Which template gets which point is left open; only the set of names and the use of points 0 to 2
// are fixed.
TEST(AberSpawnerManager, EachTemplateOnceAtTheFirstPoints) {
  SpawnStreet<AberSpawnerManager> street(3, 5);
  const auto placed = street.Placed();
  ASSERT_EQ(placed.size(), 3u);
  std::set<std::string> used;
  for (const auto& [point, name] : placed) {
    EXPECT_LT(point, 3);
    used.insert(name);
  }
  EXPECT_EQ(used, (std::set<std::string>{"t0", "t1", "t2"}));
}

TEST(NotRandomAberSpawner, TemplatesInListOrderAsFarAsThePointsGo) {
  SpawnStreet<NotRandomAberSpawner> street(5, 3);
  EXPECT_EQ(street.Placed(), (std::map<int, std::string>{{0, "t0"}, {1, "t1"}, {2, "t2"}}));
}

TEST(PassersBy, WalkTheTownsStreets) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  const auto walkers = town.world.FindObjectsOfType<AberMovement>();
  ASSERT_EQ(walkers.size(), town.content().passersBy.size());
  std::vector<Vector3> before;
  for (const AberMovement* a : walkers) before.push_back(a->basePosition());
  town.RunFor(1);
  // The base position leaves out the sway, so only progress along the path counts here.
  for (size_t i = 0; i < walkers.size(); ++i)
    EXPECT_GT(Vector3::Distance(walkers[i]->basePosition(), before[i]), 1) << i;
}

}  // namespace

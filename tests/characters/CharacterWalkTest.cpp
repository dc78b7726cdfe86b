/*
 * Checks how story characters move once they are spawned: walking to points all together, walking
 * between dialogues one at a time, being removed when far from the avatar, and following it.
 * WalkTown spawns the characters and starts the manager's sequences, whose callbacks add to a
 * counter, and FollowTown adds a follower and a gait fixed by the test. The tests then step the
 * world by single frames, so the frame in which something happens is part of what they check.
 * Starting a sequence already runs its first step, before the world is stepped.
 */
#include <gtest/gtest.h>

#include "characters/CharacterTown.h"
#include "platform/BoxCollider.h"

using engine::Vector3;

namespace {

// With 0.1 s frames a speed of 2 is 0.2 units per frame, which keeps the expected positions easy
// to work out.
constexpr double kFrame = 0.1;

// A town with `count` characters of the current quest standing at `at`, one frame in.
struct WalkTown : CharacterTown {
  explicit WalkTown(std::vector<Vector3> at) {
    manager.SpawnCharacters(Figures(static_cast<int>(at.size())), at,
                            Rotations(static_cast<int>(at.size())));
    t.Step(1, kFrame);
  }
  // Looks in the current list, so it can't be used after a completed MoveCharactersSequence, which
  // empties that list.
  Vorra_CharacterBehaviour& c(size_t i) const { return *manager.currentSpawnedCharacters[i]; }
  void Walk(Vorra_CharacterManager::CharacterList who, std::vector<Vector3> to) {
    // The callback holds a pointer to this town, so the town must live as long as its sequences
    // run.
    manager.StartSequence(
        manager.MoveCharactersSequence(std::move(who), std::move(to), [this] { ++completions; }));
  }
  void WalkBetween(Vorra_CharacterManager::CharacterList who, std::vector<Vector3> to) {
    manager.StartSequence(manager.MoveBetweenCharactersSequence(std::move(who), std::move(to),
                                                                [this] { ++completions; }));
  }
  int completions = 0;
};

}  // namespace

TEST(MoveCharactersSequence, APointAlreadyReachedFinishesAtTheStartOfTheNextFrame) {
  WalkTown town({{3, 0, 0}});
  // A copy, because completion empties the current list and the test still has to compare its old
  // content with the previous list.
  const auto spawned = town.manager.currentSpawnedCharacters;
  // 0.05 away is already within the arrival distance of 0.1, yet the callback waits for the next
  // frame.
  town.Walk(spawned, {{3, 0, 0.05f}});
  EXPECT_EQ(town.completions, 0);
  town.t.Step(1, kFrame);
  EXPECT_EQ(town.completions, 1);
  EXPECT_TRUE(town.manager.currentSpawnedCharacters.empty());
  EXPECT_EQ(town.manager.previousSpawnedCharacters, spawned);
  EXPECT_TRUE(town.t.log.Contains("currentSpawnedCharacters.Clear() !!!! "));
}

TEST(MoveCharactersSequence, AllWalkAtOnceAtRunSpeedAndStopWalkingOnArrival) {
  WalkTown town({{0, 0, 0}, {0, 0, 10}});
  // Template speeds: runSpeed 2, so 0.2 per frame; the first has 0.3 to go, the second 0.6.
  town.Walk(town.manager.currentSpawnedCharacters, {{0.3f, 0, 0}, {0, 0, 10.6f}});
  EXPECT_NEAR(town.Position(town.c(0)).x, 0.2f, 1e-5);
  EXPECT_TRUE(CharacterTown::Walking(town.c(0)));
  town.t.Step(1, kFrame);  // the first lands on its point
  EXPECT_EQ(town.Position(town.c(0)), (Vector3{0.3f, 0, 0}));
  EXPECT_FALSE(CharacterTown::Walking(town.c(0)));
  EXPECT_TRUE(CharacterTown::Walking(town.c(1)));
  town.t.Step(1, kFrame);  // the second within 0.1
  EXPECT_FALSE(CharacterTown::Walking(town.c(1)));
  EXPECT_EQ(town.completions, 0);
  // The callback comes one frame after the last arrival, not in the same frame.
  town.t.Step(1, kFrame);
  EXPECT_EQ(town.completions, 1);
}

TEST(MoveCharactersSequence, InvalidListsCompleteAtOnceAndKeepTheCurrentCharacters) {
  WalkTown town({{0, 0, 0}, {1, 0, 0}});
  town.Walk(town.manager.currentSpawnedCharacters, {{5, 0, 0}});
  town.Walk({}, {{5, 0, 0}});
  // Two characters with one point and an empty character list both called back above. Here the
  // points are absent and so is the callback, which must be accepted too, and the count stays at
  // 2.
  town.manager.StartSequence(town.manager.MoveCharactersSequence(
      town.manager.currentSpawnedCharacters, std::nullopt, nullptr));
  EXPECT_EQ(town.completions, 2);
  EXPECT_EQ(town.manager.currentSpawnedCharacters.size(), 2u);
  EXPECT_EQ(town.Position(town.c(0)), Vector3::Zero());
}

TEST(MoveCharactersSequence, ACharacterDestroyedOnTheWayIsSkipped) {
  WalkTown town({{0, 0, 0}, {0, 0, 5}});
  town.Walk(town.manager.currentSpawnedCharacters, {{0.1f, 0, 0}, {0, 0, 50}});
  // The second still had 45 units to go, 225 frames at 0.2 each, so a completion within 3 frames
  // means it is no longer waited for.
  town.t.world.Destroy(town.c(1).gameObject());
  town.t.Step(3, kFrame);
  EXPECT_EQ(town.completions, 1);
}

TEST(MoveBetweenCharactersSequence, ThePassEndsOnTheLastCharactersStateEvenIfAnEarlierOneIsShort) {
  WalkTown town({{0, 0, 0}, {5, 0, 0}});
  // Between-dialogue speeds: 1 and 2, one character stepping per frame.
  town.WalkBetween(town.manager.currentSpawnedCharacters, {{10, 0, 0}, {5.05f, 0, 0}});
  EXPECT_NEAR(town.Position(town.c(0)).x, 0.1f, 1e-5);
  EXPECT_TRUE(CharacterTown::Walking(town.c(0)));
  town.t.Step(1, kFrame);  // the second's turn: already there
  EXPECT_FALSE(CharacterTown::Walking(town.c(1)));
  EXPECT_EQ(town.completions, 0);
  town.t.Step(1, kFrame);
  EXPECT_EQ(town.completions, 1);
  EXPECT_NEAR(town.Position(town.c(0)).x, 0.1f, 1e-5);
  EXPECT_EQ(town.manager.currentSpawnedCharacters.size(), 2u);  // no list is touched
}

TEST(MoveBetweenCharactersSequence, OneCharacterWalksUntilItArrives) {
  WalkTown town({{0, 0, 0}});
  // At speed 1 the start takes it to 0.1 and the first frame to 0.2. The second frame finds 0.05
  // left, less than 0.1, and stops the walk animation without moving it.
  town.WalkBetween(town.manager.currentSpawnedCharacters, {{0, 0, 0.25f}});
  town.t.Step(2, kFrame);  // 0.05 short: arrived, and not stepped onto the point
  EXPECT_EQ(town.completions, 0);
  EXPECT_NEAR(town.Position(town.c(0)).z, 0.2f, 1e-5);
  EXPECT_FALSE(CharacterTown::Walking(town.c(0)));
  town.t.Step(1, kFrame);
  EXPECT_EQ(town.completions, 1);
}

TEST(MoveBetweenCharactersSequence, AWalkWhoseCharactersAreAllGoneStillCompletes) {
  WalkTown town({{0, 0, 0}, {1, 0, 0}});
  town.WalkBetween(town.manager.currentSpawnedCharacters, {{50, 0, 0}, {60, 0, 0}});
  town.t.world.Destroy(town.c(0).gameObject());
  town.t.world.Destroy(town.c(1).gameObject());
  // The walks of 50 and 59 units would take hundreds of frames, so completing within 4 shows that
  // destroyed characters don't hold up the callback.
  town.t.Step(4, kFrame);
  EXPECT_EQ(town.completions, 1);
}

TEST(RemovalCheck, DestroysTheLastFarCharacterAndForgetsTheRest) {
  // With a removal distance of 30, the characters at 40 and 50 are both too far. Only the later
  // one in the list, index 2, is destroyed, and emptying the list then saves index 0 for good.
  WalkTown town({{40, 0, 0}, {5, 0, 0}, {-50, 0, 0}, {0, 0, 10}});
  auto& list = town.manager.previousSpawnedCharacters;
  // Both lists hold the same characters, so the current one can still be asked about them after
  // the previous one has been emptied.
  list = town.manager.currentSpawnedCharacters;
  town.t.Step(1, kFrame);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(town.manager.currentSpawnedCharacters[2]);
  EXPECT_TRUE(town.manager.currentSpawnedCharacters[0]);
  town.t.Step(5, kFrame);
  EXPECT_TRUE(town.manager.currentSpawnedCharacters[0]);  // never destroyed now
}

TEST(RemovalCheck, CharactersWithinRangeStayWatched) {
  // The second stands at exactly 30, which still counts as within range.
  WalkTown town({{29, 0, 0}, {0, 0, -30}});
  town.manager.previousSpawnedCharacters = town.manager.currentSpawnedCharacters;
  town.t.Step(3, kFrame);
  EXPECT_EQ(town.manager.previousSpawnedCharacters.size(), 2u);
  // The distances become about 29.04 and 31.5. One character too far is enough to drop the whole
  // list, the near one included.
  town.avatar.transform().SetPosition({0, 0, 1.5f});  // only the second is now too far
  town.t.Step(1, kFrame);
  EXPECT_TRUE(town.manager.previousSpawnedCharacters.empty());
  EXPECT_TRUE(town.manager.currentSpawnedCharacters[0]);
  EXPECT_FALSE(town.manager.currentSpawnedCharacters[1]);
}

namespace {

// One follower at `at`, following the avatar at the origin whose gait the test sets.
struct FollowTown : WalkTown {
  explicit FollowTown(Vector3 at) : WalkTown({at}) {
    manager.ActivateFollowingOnCharacter(0, 50);
    player.canMove = false;  // the gait below stays as set
  }
  void Gait(bool walking, bool running) {
    player.isWalking = walking;
    player.isRunning = running;
  }
  float yaw() const { return c(0).transform().rotation().EulerAngles().y; }
};

}  // namespace

TEST(FollowStep, WithinTheSlackTheFollowerStandsStill) {
  // 0.3 beyond the resting distance of 20 is too little to set it moving, even when the player
  // runs.
  FollowTown town({-20.3f, 0, 0});
  town.Gait(false, true);
  town.t.Step(3, kFrame);
  EXPECT_EQ(town.Position(town.c(0)), (Vector3{-20.3f, 0, 0}));
  EXPECT_FALSE(CharacterTown::Walking(town.c(0)));
  EXPECT_FALSE(CharacterTown::Running(town.c(0)));
}

TEST(FollowStep, ClosesAShareOfTheGapAtThePlayersGaitAndFacesThePlayer) {
  struct Case {
    bool walking, running;
    float x;  // after one frame from 30: the gap to 20 times (1 - rate x frame)
    bool walkAnim, runAnim;
  };
  // The gap from 30 to 20 is 10. Walking closes 0.5 of it per second, so 10 x 0.5 x 0.1 = 0.5 in
  // this frame, and running closes 2 per second, so 2 units. When both flags are set walking wins,
  // and with neither the follower stays but still turns to the player.
  for (const Case& c :
       {Case{true, false, 29.5f, true, false}, Case{false, true, 28, false, true},
        Case{true, true, 29.5f, true, false}, Case{false, false, 30, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.walking << c.running);
    FollowTown town({30, 0, 0});
    town.Gait(c.walking, c.running);
    town.t.Step(1, kFrame);
    EXPECT_NEAR(town.Position(town.c(0)).x, c.x, 1e-4);
    EXPECT_EQ(CharacterTown::Walking(town.c(0)), c.walkAnim);
    EXPECT_EQ(CharacterTown::Running(town.c(0)), c.runAnim);
    EXPECT_NEAR(town.yaw(), 180, 1e-3);
  }
}

TEST(FollowStep, SettlesNearTwentyUnitsOnItsOwnSide) {
  FollowTown town({0, 0, -60});
  town.Gait(false, true);
  // Each running frame leaves 0.8 of the gap: from 40 it is about 0.46 after 20 frames and 0.37
  // after 21, where the slack stops it. Without the slack it would creep on towards 20.
  town.t.Step(100, kFrame);
  EXPECT_NEAR(town.Position(town.c(0)).z, -20.4f, 0.05f);
  EXPECT_NEAR(town.yaw(), 0, 1e-3);
}

TEST(ActivateFollowingOnCharacter, NamesThePlayerAndKeepsTheAskedDistance) {
  WalkTown town({{30, 0, 0}});
  town.manager.ActivateFollowingOnCharacter(1, 50);  // only one current character
  EXPECT_FALSE(town.c(0).isFollowing);
  town.manager.ActivateFollowingOnCharacter(-1, 50);
  EXPECT_FALSE(town.c(0).isFollowing);
  town.manager.ActivateFollowingOnCharacter(0, 50);
  EXPECT_TRUE(town.c(0).isFollowing);
  EXPECT_EQ(town.c(0).followTarget, &town.avatar);
  // The asked distance is kept in the field, yet the followers above, activated with the same 50,
  // come as near as about 20.
  EXPECT_EQ(town.c(0).followDistance, 50);
}

TEST(ActivateFollowingOnCharacter, AtQuestSevenTheEarlierFollowerAtThatIndexStops) {
  for (int quest : {7, 8}) {
    SCOPED_TRACE(quest);
    WalkTown town({{30, 0, 0}});
    town.manager.ActivateFollowingOnCharacter(0, 50);
    town.manager.previousSpawnedCharacters = town.manager.currentSpawnedCharacters;
    // Held by its own handle, since index 0 of the current list will be a new character after the
    // next spawn.
    auto earlier = town.manager.previousSpawnedCharacters[0];
    town.SetQuest(quest);
    town.manager.SpawnCharacters(town.Figures(1), town.Points({{25, 0, 0}}), town.Rotations(1));
    town.manager.ActivateFollowingOnCharacter(0, 50);
    EXPECT_TRUE(town.c(0).isFollowing);
    // Only quest 7 stops the earlier follower. At quest 8 the old and the new one both go on
    // following.
    EXPECT_EQ(earlier->isFollowing, quest != 7);
  }
}

// A wall between a story character and where it goes stops it at the wall's face, whether it
// walks to a point or follows the player.
TEST(CharacterBody, AWallStopsWalkersAndFollowers) {
  for (const bool following : {false, true}) {
    SCOPED_TRACE(following ? "follower" : "walker");
    WalkTown town({{0, 0, 0}});
    engine::GameObject& wall = town.t.world.CreateObject("wall");
    wall.transform().SetPosition({3, 0, 0});
    wall.AddComponent<engine::BoxCollider>().size = {1, 4, 8};
    if (following) {  // it would settle at x = 4
      town.avatar.transform().SetPosition({24, 0, 0});
      town.manager.ActivateFollowingOnCharacter(0, 50);
      town.player.canMove = false;
      town.player.isRunning = true;
    } else {
      town.Walk(town.manager.currentSpawnedCharacters, {{10, 0, 0}});
    }
    // Ten seconds, in which the walker at speed 2 could cover 20 units, twice its way, so only the
    // wall can have kept it short of its point.
    town.t.Step(600, 1.0 / 60);
    // The wall is 1 thick around x = 3, so its near face is at 2.5, and the body's centre stops
    // one radius before it. The lower bound below makes sure that the character did get there.
    const float face = 2.5f - Vorra_CharacterBehaviour::kBodyRadius;
    EXPECT_LT(town.Position(town.c(0)).x, face + 0.2f);
    EXPECT_GT(town.Position(town.c(0)).x, face - 0.2f);
  }
}

#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "flow/TownInput.h"

namespace {

// Holds the stick fully toward `push` (screen x right, y up) for `seconds` and lets go.
void Push(Town& town, engine::Vector2 push, double seconds) {
  constexpr engine::Vector2 kBase{480, 400};
  town.world.input().PointerDown(kBase);
  town.world.input().PointerMove(kBase + push * 120);
  town.RunFor(seconds);
  town.world.input().PointerUp(kBase + push * 120);
  town.Step();
}

PlayerMovement& ActiveAvatar() {
  GameManager& gm = *GameManager::Instance;
  return gm.player->gameObject().activeSelf() ? *gm.player : *gm.player_Fanoos;
}

}  // namespace

// Walls stand in the way of the avatar: it stops at a building's or the closed gate's face.
// The buildings' fronts stand along the far side of the pavement (z 18.5); the gate stands
// before the haunted house's gateway, half a unit nearer.
TEST(TownWalls, BuildingsAndTheClosedGateStopTheAvatar) {
  struct Case {
    const char* what;
    int quest;
    engine::Vector3 start;
    engine::Vector2 push;
    float limit;  // the avatar's x (push right) or z (push up) may not pass it
  };
  constexpr float kRadius = 0.6f;
  for (const Case& c : {
           Case{"tea house from the street", 5, {70, 0, 12}, {0, 1}, 18.5f - kRadius},
           Case{"closed gate from the street", 5, {410, 0, 12}, {0, 1}, 18 - kRadius},
           Case{"haunted house behind the open gate", 40, {410, 0, 12}, {0, 1}, 18.5f - kRadius},
           Case{"grocer's from the west", 5, {24, 0, 20.5f}, {1, 0}, 27.5f - kRadius},
           Case{"lantern avatar at the tea house", 41, {70, 0, 12}, {0, 1}, 18.5f - kRadius},
       }) {
    SCOPED_TRACE(c.what);
    Town town;
    town.OpenTownAt(c.quest);
    town.RunFor(1);
    PlayerMovement& avatar = ActiveAvatar();
    ASSERT_TRUE(avatar.canMove);
    avatar.transform().SetPosition(c.start);
    Push(town, c.push, 3);
    const engine::Vector3 at = avatar.transform().position();
    EXPECT_LE(c.push.x > 0 ? at.x : at.z, c.limit + 1e-3f);
    EXPECT_GT(engine::Vector3::Distance(at, c.start), 1);  // it did walk up to the wall
  }
}

// The street along the quest places stays open from the first quest's to the last.
TEST(TownWalls, TheStreetIsWalkableFromOneEndToTheOther) {
  Town town;
  town.OpenTownAt(40);
  town.RunFor(1);
  PlayerMovement& avatar = *GameManager::Instance->player;
  for (const engine::Vector3 target : {engine::Vector3{450, 0, 5}, engine::Vector3{-4, 0, 5}}) {
    avatar.canMove = true;
    EXPECT_TRUE(WalkTo(town, avatar, target, 0.5f, 60)) << target.x;
  }
}

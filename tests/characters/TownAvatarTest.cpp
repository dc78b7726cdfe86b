#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/PlayerMovement.h"
#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "platform/Camera.h"
#include "platform/PersianDigits.h"
#include "platform/Text.h"
#include "scene/CameraFollow.h"
#include "support/Town.h"

// The real town: the joystick under the pointer walks the avatar and the camera keeps up.
TEST(TownAvatar, TheStickWalksTheAvatarAndTheCameraFollowsIt) {
  Town town;
  town.OpenTownAt(5);
  town.RunFor(1);
  PlayerMovement& player = *GameManager::Instance->player;
  ASSERT_TRUE(player.canMove);
  const engine::Vector3 start = player.transform().position();
  const CameraFollow* follow = town.world.FindObjectOfType<CameraFollow>();
  ASSERT_NE(follow, nullptr);
  ASSERT_EQ(follow->currentTarget, &player.gameObject());
  town.world.input().PointerDown({300, 400});
  town.world.input().PointerMove({700, 400});
  town.RunFor(1);
  const engine::Vector3 moved = player.transform().position();
  EXPECT_GT(moved.x, start.x + 1);
  EXPECT_NEAR(moved.z, start.z, 1e-4);
  town.world.input().PointerUp({700, 400});
  town.RunFor(2);
  const engine::Vector3 offset{follow->originalOffset_x, follow->originalOffset_y,
                               follow->originalOffset_z};
  const engine::Vector3 camera = follow->transform().position();
  EXPECT_LT(engine::Vector3::Distance(camera, player.transform().position() + offset), 0.01f);
  EXPECT_EQ(CoinManager::Instance->_coinText->text,
            engine::PersianNumber(CoinManager::Instance->Coins()));
}

namespace {

int Footsteps(const Town& town) {
  int steps = 0;
  for (const std::string& clip : town.audio.started()) steps += clip == "sfx/footstep";
  return steps;
}

}  // namespace

// The avatar's steps sound while it walks or runs (the running ones quicker), and not while
// it stands or is held still by a dialogue.
TEST(TownAvatar, FootstepsSoundWhileTheAvatarWalksOrRuns) {
  struct Case {
    const char* what;
    float push;  // of a full push of the stick
    bool locked;
    int least, most;  // footsteps in 3 seconds
  };
  for (const Case& c : {Case{"running", 1, false, 8, 9}, Case{"walking", 0.4f, false, 4, 5},
                        Case{"standing", 0, false, 0, 0}, Case{"locked", 1, true, 0, 0}}) {
    SCOPED_TRACE(c.what);
    Town town;
    town.OpenTownAt(5);
    town.RunFor(1);
    PlayerMovement& player = *GameManager::Instance->player;
    player.canMove = !c.locked;
    const int before = Footsteps(town);
    town.world.input().PointerDown({300, 400});
    town.world.input().PointerMove({300 + 120 * c.push, 400});
    town.RunFor(3);
    const int steps = Footsteps(town) - before;
    EXPECT_GE(steps, c.least);
    EXPECT_LE(steps, c.most);
  }
}

namespace {

struct Walk {
  float travelled = 0;                         // the avatar's distance over the ground
  float nearestView = 1e9f, farthestView = 0;  // the camera's distance to the avatar meanwhile
};

// A drag of `drag` pixels held one second, at a frame time of `dt`, then let go.
Walk DragFor(engine::Vector2 drag, double dt) {
  Town town;
  town.OpenTownAt(5);
  town.RunFor(1);
  PlayerMovement& player = *GameManager::Instance->player;
  const CameraFollow& follow = *town.world.FindObjectOfType<CameraFollow>();
  const engine::Vector3 start = player.transform().position();
  const engine::Vector2 from{400, 400};
  town.world.input().PointerDown(from);
  town.Step(1, dt);
  town.world.input().PointerMove(from + drag);
  Walk walk;
  for (long frame = std::lround(1 / dt); frame > 0; --frame) {
    town.Step(1, dt);
    const float view =
        engine::Vector3::Distance(follow.transform().position(), player.transform().position());
    walk.nearestView = std::min(walk.nearestView, view);
    walk.farthestView = std::max(walk.farthestView, view);
  }
  town.world.input().PointerUp(from + drag);
  town.Step(1, dt);
  walk.travelled = engine::Vector3::Distance(player.transform().position(), start);
  return walk;
}

}  // namespace

// The same drag takes the avatar as far at any frame rate, a longer push never less far, and
// the camera holds its distance (no zoom) while the avatar walks across or into the street.
TEST(TownAvatar, ADragGoesAsFarAtAnyFrameRateAndTheViewHoldsItsDistance) {
  for (const engine::Vector2 drag : {engine::Vector2{40, 0}, engine::Vector2{0, 40},
                                     engine::Vector2{0, -100}, engine::Vector2{110, 0}}) {
    SCOPED_TRACE(testing::Message() << "drag " << drag.x << ", " << drag.y);
    const Walk steady = DragFor(drag, 1.0 / 60);
    EXPECT_GT(steady.travelled, 0.5f);
    for (const double dt : {1.0 / 24, 1.0 / 144}) {
      const Walk other = DragFor(drag, dt);
      EXPECT_NEAR(other.travelled, steady.travelled, 0.05f * steady.travelled) << "dt " << dt;
      EXPECT_LT(other.farthestView - other.nearestView, 0.01f * other.nearestView) << "dt " << dt;
    }
  }
  EXPECT_GE(DragFor({110, 0}, 1.0 / 60).travelled, DragFor({40, 0}, 1.0 / 60).travelled);
}

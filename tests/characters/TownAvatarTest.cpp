#include <gtest/gtest.h>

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

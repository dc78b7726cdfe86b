#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "economy/CoinManager.h"
#include "flow/GameManager.h"
#include "platform/Camera.h"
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
  EXPECT_EQ(CoinManager::Instance->_coinText->text, std::to_string(CoinManager::Instance->Coins()));
}

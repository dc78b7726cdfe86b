#include <gtest/gtest.h>

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "platform/Renderer.h"
#include "support/Town.h"

namespace {

float ShopAlpha(Town& town) {
  return town.world.Find("shop")->GetComponent<engine::Renderer>()->color.a;
}

// The shop stands between the camera and an avatar just behind it.
TEST(TownView, BuildingBetweenCameraAndAvatarFadesAndComesBack) {
  Town town;
  town.OpenTownAt(5);
  town.Step();
  engine::Transform& avatar = GameManager::Instance->player->transform();
  avatar.SetPosition({100, 0, 25});
  town.RunFor(2);
  EXPECT_LT(ShopAlpha(town), 1.0f);
  avatar.SetPosition({140, 0, 5});
  town.RunFor(2);
  EXPECT_EQ(ShopAlpha(town), 1.0f);
}

}  // namespace

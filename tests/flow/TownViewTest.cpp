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

namespace {

// The quest place's layout entry is a template: only the current quest's copy is in the town.
TEST(TownView, OneQuestPlaceStandsInTheTown) {
  Town town;
  town.OpenTownAt(1);
  town.Step();
  int places = 0;
  for (const engine::GameObject* go : town.world.FindGameObjectsWithTag("QuestPlace"))
    places += go->activeInHierarchy();
  EXPECT_EQ(places, 1);
}

}  // namespace

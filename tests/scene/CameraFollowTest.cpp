/*
 * Steps a small world and checks which of two avatars the follow camera targets, where it stands
 * afterwards and what it logs. The tests share one fixture whose starting positions fix the
 * camera's offset. Avatars are moved or hidden between steps, and the camera's answer is read
 * after the next step.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "scene/CameraFollow.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The town camera 10 above and 5 behind the ordinary avatar, with a lantern avatar elsewhere.
struct TownCamera {
  TownCamera() {
    normal.transform().SetPosition({1, 0, 2});
    lantern.transform().SetPosition({40, 0, 0});
    // Camera minus ordinary avatar is (1, 10, -3) - (1, 0, 2) = (0, 10, -5), the offset behind the
    // positions expected below.
    cameraObject.transform().SetPosition({1, 10, -3});
    camera.playerNormal = &normal;
    camera.playerFanoos = &lantern;
  }

  TestWorld t;
  GameObject& normal = t.world.CreateObject("Player");
  GameObject& lantern = t.world.CreateObject("Player_Fanoos");
  GameObject& cameraObject = t.world.CreateObject("Main Camera");
  CameraFollow& camera = cameraObject.AddComponent<CameraFollow>();
};

}  // namespace

TEST(CameraFollow, LanternShownFromTheStartTakesTheCameraWithTheOrdinaryOffset) {
  TownCamera town;
  town.t.Step();
  EXPECT_EQ(town.camera.currentTarget, &town.lantern);
  EXPECT_EQ(town.cameraObject.transform().position(), (Vector3{40, 10, -5}));
  EXPECT_TRUE(town.t.log.Contains("Camera snapped to: Player_Fanoos"));
}

TEST(CameraFollow, HidingTheLanternSnapsBackInOneFrame) {
  TownCamera town;
  town.t.Step();
  town.lantern.SetActive(false);
  town.normal.transform().SetPosition({-7, 0, 0});
  town.t.Step();
  EXPECT_EQ(town.camera.currentTarget, &town.normal);
  EXPECT_EQ(town.cameraObject.transform().position(), (Vector3{-7, 10, -5}));
  EXPECT_TRUE(town.t.log.Contains("Camera snapped to: Player"));
}

TEST(CameraFollow, CoversAnEighthOfTheGapEachFrameWhateverTheFrameTime) {
  TownCamera town;
  town.lantern.SetActive(false);
  town.t.Step();
  // The gap in x is now 9 - 1 = 8, so an eighth moves the camera to 2; the next frame covers 7 / 8
  // = 0.875 more and gives 2.875.
  town.normal.transform().SetPosition({9, 0, 2});
  town.t.Step(1, 0.5);
  EXPECT_FLOAT_EQ(town.cameraObject.transform().position().x, 2);
  town.t.Step(1, 0.001);
  EXPECT_FLOAT_EQ(town.cameraObject.transform().position().x, 2.875f);
  EXPECT_FALSE(town.t.log.Contains("Camera snapped to: Player"));
}

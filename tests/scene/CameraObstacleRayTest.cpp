#include <gtest/gtest.h>

#include "characters/FadableObstacle.h"
#include "platform/BoxCollider.h"
#include "platform/Renderer.h"
#include "platform/World.h"
#include "scene/CameraFollow.h"
#include "scene/CameraObstacleRay.h"
#include "support/TestWorld.h"

using engine::GameObject;

namespace {

// The town camera 10 up and 10 behind the avatar, a wall half way between them and a
// second wall off to the side.
struct ViewScene {
  ViewScene() {
    camera.transform().SetPosition({0, 10, -10});
    follow.playerNormal = &avatar;
    Wall(between, {0, 5, -5});
    Wall(aside, {8, 5, -5});
  }
  void Wall(GameObject& wall, engine::Vector3 at) {
    wall.transform().SetPosition(at);
    wall.AddComponent<engine::Renderer>();
    wall.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
    wall.AddComponent<FadableObstacle>();
  }
  float alpha(GameObject& wall) const { return wall.GetComponent<engine::Renderer>()->color.a; }

  TestWorld t;
  GameObject& avatar = t.world.CreateObject("Player");
  GameObject& between = t.world.CreateObject("between");
  GameObject& aside = t.world.CreateObject("aside");
  GameObject& camera = t.world.CreateObject("Main Camera");
  CameraFollow& follow = camera.AddComponent<CameraFollow>();
  CameraObstacleRay& ray = camera.AddComponent<CameraObstacleRay>();
};

}  // namespace

TEST(CameraObstacleRay, WallsBetweenTheCameraAndTheAvatarFadeAndComeBack) {
  ViewScene scene;
  scene.t.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 0);
  EXPECT_FLOAT_EQ(scene.alpha(scene.aside), 1);
  scene.avatar.transform().SetPosition({8, 0, 0});  // the camera follows; now the other wall
  scene.t.RunFor(2);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 1);
  EXPECT_FLOAT_EQ(scene.alpha(scene.aside), 0);
}

TEST(CameraObstacleRay, AWallBehindTheAvatarOrSwitchedOffDoesNotFade) {
  ViewScene scene;
  scene.ray.target = &scene.between;  // the view ends at the wall's middle, inside the wall
  scene.aside.transform().SetPosition({0, -5, 5});  // on the line, beyond the avatar
  scene.t.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.alpha(scene.aside), 1);
  scene.ray.target = &scene.avatar;
  scene.between.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  scene.t.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 1);
}

// The colliders are gathered once, at start: one on a child switched on only later still
// counts, and one destroyed meanwhile is simply gone.
TEST(CameraObstacleRay, AChildColliderShownLaterBlocksAndADestroyedOneIsForgotten) {
  ViewScene scene;
  scene.between.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  GameObject& part = scene.t.world.CreateObject("part", &scene.between.transform());
  part.transform().SetLocalPosition({0, 0, 0});
  part.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
  part.SetActive(false);
  scene.t.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 1);
  part.SetActive(true);
  scene.t.RunFor(0.5);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 0);
  scene.t.world.Destroy(part);
  scene.t.RunFor(1);
  EXPECT_FLOAT_EQ(scene.alpha(scene.between), 1);
}

#include <gtest/gtest.h>

#include "platform/World.h"
#include "scene/CameraFollowing.h"
#include "scene/CameraRail.h"
#include "scene/Compass.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

TEST(CameraRail, WithoutWaypointsStaysPut) {
  TestWorld t;
  GameObject& cam = t.world.CreateObject("cam");
  cam.AddComponent<CameraRail>();
  t.Step(10);
  EXPECT_EQ(cam.transform().position(), Vector3::Zero());
}

TEST(CameraRail, ReachingAWaypointCostsAFrameWithoutMovingThenGoesOn) {
  TestWorld t;
  GameObject& cam = t.world.CreateObject("cam");
  CameraRail& rail = cam.AddComponent<CameraRail>();
  rail.waypoints = {{0.5f, 0, 0}, {0.5f, 0, 3}};
  rail.speed = 1;
  t.Step(1, 0.4);  // 0.4 of the 0.5 toward the first waypoint
  EXPECT_FLOAT_EQ(cam.transform().position().x, 0.4f);
  t.Step(1, 0.4);  // within a step: the index moves on, the camera does not
  EXPECT_EQ(rail.currentWaypointIndex, 1);
  EXPECT_FLOAT_EQ(cam.transform().position().x, 0.4f);
  t.Step(1, 0.4);
  EXPECT_NEAR(cam.transform().position().x, 0.4134f, 1e-3);
  EXPECT_NEAR(cam.transform().position().z, 0.4f, 1e-3);
  t.Step(100, 0.4);
  EXPECT_EQ(rail.currentWaypointIndex, 2);
  EXPECT_LT(Vector3::Distance(cam.transform().position(), {0.5f, 0, 3}), 0.4f);
}

TEST(CameraFollowing, LooksAheadOnTheSideThePlayerIsOnAndSettlesExactly) {
  TestWorld t;
  GameObject& player = t.world.CreateObject("player");
  GameObject& cam = t.world.CreateObject("cam");
  CameraFollowing& following = cam.AddComponent<CameraFollowing>();
  following.player = &player;
  player.transform().SetPosition({-20, 0, 0});
  t.Step(1, 1.0);  // player to the left: desired (-23, 1, -10), 0.3 of the gap
  EXPECT_NEAR(cam.transform().position().x, -6.9f, 1e-4);
  EXPECT_NEAR(cam.transform().position().y, 0.3f, 1e-4);
  EXPECT_NEAR(cam.transform().position().z, -3, 1e-4);
  cam.transform().SetPosition({-23.05f, 1, -10});  // now the player is to the right
  t.Step(1, 1.0);
  EXPECT_NEAR(cam.transform().position().x, -23.05f + 6.05f * 0.3f, 1e-4);
  // Beside the player the look-ahead would flip at once, so settle on an offset point.
  following.offset_x = 5;
  cam.transform().SetPosition({-18.05f, 1, -10});  // within the stop threshold of -18
  t.Step(1, 1.0);
  EXPECT_EQ(cam.transform().position(), (Vector3{-18, 1, -10}));
}

namespace {

float Yaw(const GameObject& needle) {
  return needle.transform().rotation().EulerAngles().y;
}

}  // namespace

TEST(Compass, TurnsTowardTheCurrentTargetOnTheGroundPlaneOnly) {
  TestWorld t;
  GameObject& player = t.world.CreateObject("player");
  GameObject& east = t.world.CreateObject("east");
  east.transform().SetPosition({10, 50, 0});
  GameObject& needle = t.world.CreateObject("needle");
  Compass& compass = needle.AddComponent<Compass>();
  compass.targets = {&east};
  compass.player = &player;
  compass.rotationSpeed = 1;
  t.Step(1, 0.5);  // half way from yaw 0 to yaw 90
  EXPECT_NEAR(Yaw(needle), 45, 1e-3);
  EXPECT_NEAR(needle.transform().rotation().EulerAngles().x, 0, 1e-3);
  t.Step(1, 1.0);
  EXPECT_NEAR(Yaw(needle), 90, 1e-3);
}

TEST(Compass, SkipsHiddenOrRemovedTargetsOneFrameAtATimeAndWraps) {
  TestWorld t;
  GameObject& player = t.world.CreateObject("player");
  GameObject& a = t.world.CreateObject("a");
  GameObject& b = t.world.CreateObject("b");
  GameObject& c = t.world.CreateObject("c");
  GameObject& needle = t.world.CreateObject("needle");
  Compass& compass = needle.AddComponent<Compass>();
  compass.targets = {&a, &b, &c};
  compass.player = &player;
  compass.currentTargetIndex = 1;
  b.SetActive(false);
  t.world.Destroy(c);
  t.Step();  // b hidden: on to c (destroyed at the end of this frame)
  EXPECT_EQ(compass.currentTargetIndex, 2);
  t.Step();
  EXPECT_EQ(compass.currentTargetIndex, 0);
  t.Step(3);
  EXPECT_EQ(compass.currentTargetIndex, 0);
  EXPECT_EQ(needle.transform().rotation(), Quaternion::Identity());
}

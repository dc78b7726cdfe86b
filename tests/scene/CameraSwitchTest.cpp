/*
 * Checks how the enabled flags of three cameras change, once when a scene starts and once when a
 * walker enters a trigger zone. The fixture makes the cameras and the walker; a test adds a setup
 * object or a zone, runs the world, then compares the flags and, where one camera wins, the
 * world's active camera.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "scene/CameraSwitcher.h"
#include "scene/InitialCameraSetup.h"
#include "support/TestWorld.h"

using engine::Camera;
using engine::GameObject;

namespace {

// Three cameras of one scene and a walker that can be tagged as the player.
struct CameraScene {
  CameraScene() {
    for (const char* name : {"a", "b", "c"})
      cameras.push_back(&t.world.CreateObject(name).AddComponent<Camera>());
    walker.AddComponent<engine::BoxCollider>();
    walker.AddComponent<engine::Rigidbody>();
    // Starts ten units away from the zone, so that moving to the origin is an entry and not an
    // overlap present from the start.
    walker.transform().SetPosition({-10, 0, 0});
  }

  // A trigger zone at the origin that switches to `target`.
  CameraSwitcher& Zone(Camera* target) {
    GameObject& zone = t.world.CreateObject("zone");
    zone.AddComponent<engine::BoxCollider>().isTrigger = true;
    CameraSwitcher& switcher = zone.AddComponent<CameraSwitcher>();
    switcher.targetCamera = target;
    return switcher;
  }
  // Jumps straight into the zone, then runs a tenth of a second so that physics can report the
  // contact.
  void WalkIn() {
    walker.transform().SetPosition({0, 0, 0});
    t.RunFor(0.1);
  }
  std::vector<bool> Enabled() const {
    std::vector<bool> on;
    for (const Camera* c : cameras) on.push_back(c->enabled());
    return on;
  }

  // Declared first because the walker's initialiser and the constructor create objects in this
  // world.
  TestWorld t;
  std::vector<Camera*> cameras;
  GameObject& walker = t.world.CreateObject("walker");
};

}  // namespace

TEST(InitialCameraSetup, LeavesOnlyItsCameraOnAtStart) {
  CameraScene scene;
  scene.t.world.CreateObject("setup").AddComponent<InitialCameraSetup>().initialCamera =
      scene.cameras[1];
  scene.t.Step();
  EXPECT_EQ(scene.Enabled(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(scene.t.world.activeCamera(), scene.cameras[1]);
}

TEST(CameraSwitcher, ThePlayerWalkingInMakesTheTargetTheOnlyCamera) {
  CameraScene scene;
  scene.Zone(scene.cameras[0]);
  scene.walker.tag = "Player";
  scene.t.Step();
  EXPECT_EQ(scene.Enabled(), (std::vector<bool>{true, true, true}));
  scene.WalkIn();
  EXPECT_EQ(scene.Enabled(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(scene.t.world.activeCamera(), scene.cameras[0]);
}

TEST(CameraSwitcher, OthersWalkingInChangeNothing) {
  CameraScene scene;
  scene.Zone(scene.cameras[0]);
  scene.WalkIn();
  EXPECT_EQ(scene.Enabled(), (std::vector<bool>{true, true, true}));
}

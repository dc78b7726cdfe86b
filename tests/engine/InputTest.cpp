/*
 * Tests how pointer and key input becomes joystick directions and taps on objects. Pointer events
 * are queued on the world's input and take effect in the next step, so a press can be consumed in
 * between, as a button would do. The joystick half checks range, reset and keys; the tap half
 * casts from the active camera into a scene of two boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "support/TestWorld.h"

using engine::FloatingJoystick;
using engine::GameObject;
using engine::Key;
using engine::Vector2;
using engine::Vector3;

namespace {

// The base class provides the world that both members are created in, so the object must come
// before the component added to it.
struct Stick : TestWorld {
  GameObject& object = world.CreateObject("joystick");
  FloatingJoystick& stick = object.AddComponent<FloatingJoystick>();  // left half, range 120

  void Press(Vector2 at) {
    world.input().PointerDown(at);
    Step();
  }
  void DragTo(Vector2 at) {
    world.input().PointerMove(at);
    Step();
  }
  float Length() const { return stick.Direction().Magnitude(); }
};

}  // namespace

TEST(Joystick, FollowsTheDragWithinTheUnitCircleAndLetsGoOnRelease) {
  Stick t;
  t.Press({300, 300});
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
  // The drag is 60 units of a range of 120, which gives 0.5.
  t.DragTo({360, 300});
  EXPECT_FLOAT_EQ(t.stick.Horizontal(), 0.5f);
  struct Case {
    Vector2 to;
    Vector2 expected;
  };
  // All three drags go beyond the range, so only their direction counts. From the press at (300,
  // 300), a drag to (600, 600) covers 300 on each axis and is shortened to length 1, or 0.7071 per
  // axis.
  for (const Case& c : {Case{{900, 300}, {1, 0}}, Case{{300, -500}, {0, -1}},
                        Case{{600, 600}, {0.70710678f, 0.70710678f}}}) {
    t.DragTo(c.to);
    EXPECT_NEAR(t.stick.Horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(t.stick.Vertical(), c.expected.y, 1e-5f);
    EXPECT_LE(t.Length(), 1.0f + 1e-6f);
  }
  t.world.input().PointerUp({600, 600});
  t.Step();
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
}

TEST(Joystick, ResetAndHidingDropTheDragUntilThePointerGoesDownAgain) {
  Stick t;
  t.Press({300, 300});
  t.DragTo({400, 300});
  t.stick.ResetInput();
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
  // The pointer is still down, yet moving it must not revive a drag that was reset.
  t.DragTo({420, 300});
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));

  t.Press({300, 300});
  t.DragTo({400, 300});
  // Hiding clears the direction at once, without a step, and showing the object again does not
  // pick up the old drag.
  t.object.SetActive(false);
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
  t.DragTo({420, 300});
  t.object.SetActive(true);
  t.DragTo({440, 300});
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
}

TEST(Joystick, IgnoresPressesOutsideItsAreaAndPressesTakenByAButton) {
  Stick t;
  t.Press({1500, 300});  // right half
  t.DragTo({1600, 300});
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
  t.world.input().PointerUp({1600, 300});
  t.world.input().PointerDown({300, 300});
  // Consuming must come before the step, or the joystick would take the press as its own.
  t.world.input().ConsumePointer();
  t.Step();
  t.DragTo({400, 300});
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
}

TEST(Joystick, DirectionKeysSteerAtWalkOrRunStrengthWhileShown) {
  Stick t;
  engine::Input& input = t.world.input();
  // The keys are read when the direction is asked for, so no step is needed here.
  input.SetKey(Key::Right, true);
  input.SetKey(Key::Up, true);
  // Two keys together still give walking strength in total, shared equally between the axes, so a
  // diagonal is not faster.
  EXPECT_NEAR(t.Length(), engine::Input::kWalkAxis, 1e-6f);
  EXPECT_NEAR(t.stick.Horizontal(), t.stick.Vertical(), 1e-6f);
  input.SetKey(Key::Run, true);
  EXPECT_NEAR(t.Length(), 1.0f, 1e-6f);
  // Up is still held, so only the horizontal part becomes 0.
  input.SetKey(Key::Left, true);  // left and right cancel out
  EXPECT_FLOAT_EQ(t.stick.Horizontal(), 0);
  t.object.SetActive(false);
  EXPECT_EQ(t.stick.Direction(), (Vector2{0, 0}));
}

namespace {

// The list pointer must be set before the first tap, which Box does as it adds the component.
struct Tappable : engine::Component {
  std::vector<std::string>* out = nullptr;
  void OnTapped() override { out->push_back(gameObject().name); }
};

// A camera ten units in front of the ground plane, looking along +z at two boxes in a row.
struct TapScene : TestWorld {
  // The list and the world exist before the boxes, whose initialisers call Box and hand out the
  // list's address.
  std::vector<std::string> tapped;
  GameObject& camera = world.CreateObject("camera");
  GameObject& near = Box("near", 0);
  GameObject& far = Box("far", 5);

  TapScene() {
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
  }
  GameObject& Box(std::string name, float z) {
    GameObject& go = world.CreateObject(std::move(name));
    go.transform().SetPosition({0, 0, z});
    go.AddComponent<engine::BoxCollider>();
    go.AddComponent<Tappable>().out = &tapped;
    return go;
  }
};

}  // namespace

TEST(Taps, GoToTheNearestActiveColliderUnderThePointer) {
  TapScene t;
  t.Tap();  // the screen's centre looks straight at both boxes
  EXPECT_EQ(t.tapped, std::vector<std::string>{"near"});
  t.Tap({100, 100});  // off to the side: nothing there
  EXPECT_EQ(t.tapped.size(), 1u);
  // With the near box hidden, the same tap reaches the one behind it.
  t.near.SetActive(false);
  t.Tap();
  EXPECT_EQ(t.tapped, (std::vector<std::string>{"near", "far"}));
  // The press and the move happen before one step, and the far box is still hit although the
  // pointer has ended up over empty space.
  t.world.input().PointerDown({960, 540});  // the tap is where the press went down
  t.world.input().PointerMove({100, 100});
  t.Step();
  EXPECT_EQ(t.tapped, (std::vector<std::string>{"near", "far", "far"}));
}

TEST(Taps, APressTakenByAButtonOrWithoutACameraTapsNothing) {
  TapScene t;
  t.world.input().PointerDown({960, 540});
  t.world.input().ConsumePointer();
  t.Step();
  // The release lets the later Tap count as a new press, so its failure is due to the hidden
  // camera alone.
  t.world.input().PointerUp({960, 540});
  t.Step();
  t.camera.SetActive(false);
  t.Tap();
  EXPECT_TRUE(t.tapped.empty());
}

TEST(Taps, TheCameraActivatedLastIsTheActiveOne) {
  TapScene t;
  GameObject& side = t.world.CreateObject("side camera");
  // From x = -10 at the far box's depth of 5, a turn of 90 degrees about y points the camera along
  // +x, straight at that box.
  side.transform().SetPositionAndRotation({-10, 0, 5}, engine::Quaternion::Euler(0, 90, 0));
  auto& sideCamera = side.AddComponent<engine::Camera>();
  EXPECT_EQ(t.world.activeCamera(), &sideCamera);
  t.Tap();  // from the side the far box is the nearer one
  EXPECT_EQ(t.tapped, std::vector<std::string>{"far"});
  // Hiding the newest camera hands the role back to the one activated before it.
  side.SetActive(false);
  EXPECT_EQ(t.world.activeCamera(), t.camera.GetComponent<engine::Camera>());
}

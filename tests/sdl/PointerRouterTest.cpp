/*
 * Checks who receives a press when a button, a joystick and an object in the world all lie under
 * the same point. The router gets Down, Move and Up in interface coordinates, and world steps
 * between them let the components respond. Counters on the button and the object show where each
 * press went.
 */
#include "platform/sdl/PointerRouter.h"

#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

struct TapCounter : Component {
  int taps = 0;
  void OnTapped() override { ++taps; }
};

// A button over the middle of the screen, and behind it an object the camera sees there.
struct Interface : TestWorld {
  // The camera looks along z at the crate in the origin, which puts it mid-screen, right behind
  // the button. The joystick's area is the whole screen, so a press that gets past the button
  // could start a drag.
  Interface() {
    GameObject& cam = world.CreateObject("camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    GameObject& crate = world.CreateObject("crate");
    crate.AddComponent<BoxCollider>();
    counter = &crate.AddComponent<TapCounter>();
    button = &AddButton({960, 540}, {300, 100});
    button->onClick.Subscribe([this] { ++clicks; });
    world.CreateObject("joystick").AddComponent<FloatingJoystick>().area = {0, 0, 1920, 1080};
    Step();
  }

  Button& AddButton(Vector2 at, Vector2 size) {
    GameObject& go = world.CreateObject("button");
    auto& rect = go.AddComponent<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return go.AddComponent<Button>();
  }

  // Each half of the click gets a step of its own, so press and release fall in different frames.
  void Click(Vector2 down, Vector2 up) {
    router.Down(down);
    Step();
    router.Up(up);
    Step();
  }

  PointerRouter router{world};
  Button* button = nullptr;
  TapCounter* counter = nullptr;
  int clicks = 0;
};

TEST(PointerRouter, AButtonIsPressedByDownAndUpInsideIt) {
  struct Case {
    Vector2 down, up;
    int clicks;
  };
  // The button is centred on its position and spans x 810 to 1110 and y 490 to 590. The second
  // case lets go outside it and the third presses outside it; neither is a click.
  for (const Case& c : {Case{{960, 540}, {1000, 560}, 1}, Case{{960, 540}, {1500, 900}, 0},
                        Case{{1500, 900}, {960, 540}, 0}}) {
    Interface t;
    t.Click(c.down, c.up);
    EXPECT_EQ(t.clicks, c.clicks) << c.down.x << "," << c.down.y << " -> " << c.up.x;
  }
}

TEST(PointerRouter, APressOnAButtonTapsNothingInTheWorldAndMovesNoJoystick) {
  Interface t;
  t.router.Down({960, 540});
  t.Step();
  EXPECT_EQ(t.counter->taps, 0);
  EXPECT_FALSE(t.world.FindObjectOfType<FloatingJoystick>()->dragging());
  t.router.Up({960, 540});
  t.Step();
  t.button->gameObject().SetActive(false);
  t.Click({960, 540}, {960, 540});
  EXPECT_EQ(t.counter->taps, 1);  // a hidden button lets the tap through
  EXPECT_EQ(t.clicks, 1);
}

TEST(PointerRouter, AButtonThatCannotBePressedStillTakesThePress) {
  Interface t;
  t.button->interactable = false;
  t.Click({960, 540}, {960, 540});
  EXPECT_EQ(t.clicks, 0);
  EXPECT_EQ(t.counter->taps, 0);
}

// The button's own object stays active here; the animator on its parent alone takes it out of
// reach and brings it back.
TEST(PointerRouter, AButtonUnderADisappearedInterfaceIsNotThere) {
  Interface t;
  GameObject& hud = t.world.CreateObject("hud");
  auto& animator = hud.AddComponent<Animator>();
  t.button->transform().SetParent(&hud.transform());
  animator.SetBool("disappear", true);
  t.Click({960, 540}, {960, 540});
  EXPECT_EQ(t.clicks, 0);
  EXPECT_EQ(t.counter->taps, 1);
  animator.SetBool("disappear", false);
  animator.SetBool("appear", true);
  t.Click({960, 540}, {960, 540});
  EXPECT_EQ(t.clicks, 1);
}

// The small button lies wholly within the large one, so both are under the point and creation
// order decides.
TEST(PointerRouter, TheLastCreatedOfOverlappingButtonsIsOnTop) {
  Interface t;
  int topClicks = 0;
  t.AddButton({960, 540}, {100, 100}).onClick.Subscribe([&] { ++topClicks; });
  t.Click({960, 540}, {960, 540});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(t.clicks, 0);
}

TEST(PointerRouter, ASliderFollowsTheDragWithinItsRange) {
  Interface t;
  GameObject& go = t.world.CreateObject("volume");
  auto& rect = go.AddComponent<RectTransform>();
  rect.anchoredPosition = {500, 200};
  rect.sizeDelta = {400, 40};
  auto& slider = go.AddComponent<Slider>();
  slider.minValue = -80;
  slider.maxValue = 0;
  std::vector<float> heard;
  slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
  // The slider spans x 300 to 700, so 400 is a quarter along: -80 + 0.25 * 80 = -60.
  t.router.Down({400, 200});
  EXPECT_FLOAT_EQ(slider.value(), -60);
  t.router.Move({2000, 900});  // past the end, and off the slider
  EXPECT_FLOAT_EQ(slider.value(), 0);
  t.router.Up({2000, 900});
  // This point is the slider's left end and would give -80 if the drag were still on.
  t.router.Move({300, 200});  // released: no more dragging
  EXPECT_FLOAT_EQ(slider.value(), 0);
  // The release and the later move leave the value alone, so no further change is announced.
  EXPECT_EQ(heard, (std::vector<float>{-60, 0}));
}

}  // namespace
}  // namespace engine::sdl

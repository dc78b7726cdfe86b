/*
 * Plays short input scripts against a small world and checks what the button, the joystick and the
 * keys make of them, then checks the script parser by itself. Text is parsed into timed events,
 * the player feeds those that are due through the pointer router and the world's input, and a
 * world step lets the components react. Script points count y down from the top as in a
 * screenshot, while the interface counts it up from the bottom.
 */
#include "platform/sdl/InputPlayer.h"

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/FloatingJoystick.h"
#include "platform/RectTransform.h"
#include "platform/sdl/PointerRouter.h"
#include "support/TestWorld.h"

namespace engine::sdl {
namespace {

// A parse error is reported but does not stop the test, which goes on with an empty script.
InputScript Script(const std::string& text) {
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(text, "taps.txt", error);
  EXPECT_TRUE(script) << error;
  return script.value_or(InputScript{});
}

// A button at the top left of the screen (as a screenshot shows it) and a joystick over the
// left half; the script is played the way every run plays it: fed, then one frame.
struct Scripted : TestWorld {
  explicit Scripted(const std::string& text) : script(Script(text)) {
    GameObject& go = world.CreateObject("button");
    auto& rect = go.AddComponent<RectTransform>();
    // In a script this centre is the point 200 100, because 1080 - 980 = 100.
    rect.anchoredPosition = {200, 980};
    rect.sizeDelta = {200, 100};
    go.AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
    joystick = &world.CreateObject("joystick").AddComponent<FloatingJoystick>();
    Step();
    player.emplace(script, world, router);
  }

  // Time carries over between calls, so a second call continues the same run. Feeding comes before
  // the step so that the frame already sees the events due at its time.
  void PlayUntil(double seconds) {
    for (; elapsed < seconds; elapsed += kFrame) {
      player->Feed(elapsed);
      Step();
    }
  }

  InputScript script;
  PointerRouter router{world};
  std::optional<InputPlayer> player;
  FloatingJoystick* joystick = nullptr;
  int clicks = 0;
  double elapsed = 0;
};

TEST(InputPlayer, ATapAtItsTimePressesTheButtonThere) {
  Scripted t("# the button, half a second in\n0.5 tap 200 100\n");
  t.PlayUntil(0.45);
  EXPECT_EQ(t.clicks, 0);
  t.PlayUntil(0.6);
  EXPECT_EQ(t.clicks, 1);
  EXPECT_TRUE(t.player->done());
}

// The push lasts from 1 to 1.5 seconds, so 1.1 falls inside it and 1.6 after its end.
TEST(InputPlayer, APushHoldsTheJoystickForItsTimeThenLetsGo) {
  Scripted t("1 push 1 0 0.5\n");
  t.PlayUntil(1.1);
  EXPECT_NEAR(t.joystick->Horizontal(), 1, 1e-4);
  EXPECT_NEAR(t.joystick->Vertical(), 0, 1e-4);
  t.PlayUntil(1.6);
  EXPECT_EQ(t.joystick->Direction(), (Vector2{0, 0}));
  EXPECT_TRUE(t.player->done());
}

TEST(InputPlayer, KeysAreHeldUntilLetGo) {
  Scripted t("0.2 key right down\n0.5 key right up\n");
  t.PlayUntil(0.3);
  EXPECT_TRUE(t.world.input().GetKey(Key::Right));
  t.PlayUntil(0.6);
  EXPECT_FALSE(t.world.input().GetKey(Key::Right));
}

// The two events at 1 second keep their order in the text, and the one at 2 moves last although it
// is written first. The screenshot's bottom row, 1080, becomes y 0.
TEST(InputScript, EventsAreReadInTimeOrderWithScreenshotPoints) {
  const InputScript s = Script("2 up 10 20\n  \n1 down 10 1080 # bottom left\n1 move 5 5\n");
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].kind, InputEvent::Kind::Down);
  EXPECT_EQ(s.events[0].point, (Vector2{10, 0}));
  EXPECT_EQ(s.events[1].kind, InputEvent::Kind::Move);
  EXPECT_EQ(s.events[2].at, 2);
}

TEST(InputScript, ABadLineIsNamedWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{"1 tap 3\n", "taps.txt:1: expected tap X Y"},
           Case{"\nsoon tap 3 4\n", "taps.txt:2: expected a time in seconds, found \"soon\""},
           Case{"-1 tap 3 4\n", "taps.txt:1: expected a time in seconds, found \"-1\""},
           Case{"1 key jump down\n", "taps.txt:1: expected key left|right|up|down|run down|up"},
           Case{"1 push 1 0\n", "taps.txt:1: expected push X Y SECONDS"},
           Case{"1 wave\n",
                "taps.txt:1: expected tap, down, move, up, key or push, found \"wave\""},
       }) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "taps.txt", error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace engine::sdl

// The phone and the gift window played with the finger, through the front end's pointer
// routing: an open panel takes every tap on it, so none reaches what lies beneath.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "gifts/GiftMenu.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/sdl/PointerRouter.h"

namespace {

class FingerMenu : public GiftMenu {
 public:
  engine::Rect RectOf(std::string_view name) const {
    return world.Find(name)->GetComponent<engine::RectTransform>()->screenRect();
  }

  void TapAt(engine::Vector2 at) {
    router.Down(at);
    Step();
    router.Up(at);
    Step();
  }
  void TapOn(std::string_view name) { TapAt(RectOf(name).center()); }

  // The first point of the panel, on a 10-pixel grid, whose press goes to a button that is
  // not the panel's own; empty when there is none.
  std::string PressLeakingFrom(std::string_view panel) {
    const engine::Transform& own = world.Find(panel)->transform();
    const engine::Rect r = RectOf(panel);
    for (float x = r.x + 1; x < r.x + r.width; x += 10) {
      for (float y = r.y + 1; y < r.y + r.height; y += 10) {
        router.Down({x, y});
        const engine::Button* held = router.held();
        router.Up({-100, -100});  // off every button: nothing is pressed
        if (!held || !held->transform().IsChildOf(own))
          return (held ? held->gameObject().name : std::string("nothing")) + " at " +
                 std::to_string(int(x)) + "," + std::to_string(int(y));
      }
    }
    return {};
  }

  // The button a press at the page's pixel (y down) goes to.
  std::string ButtonAt(const nlohmann::json& pixel) {
    const engine::Vector2 at{pixel[0].get<float>(), 1080 - pixel[1].get<float>()};
    router.Down(at);
    const engine::Button* held = router.held();
    router.Up({-100, -100});
    return held ? held->gameObject().name : "nothing";
  }

  engine::sdl::PointerRouter router{world};
};

void ExpectEachPointOnItsButton(FingerMenu& menu, const nlohmann::json& points) {
  for (const auto& [name, pixel] : points.items())
    EXPECT_EQ(menu.ButtonAt(pixel), name) << "at " << pixel.dump();
}

TEST(GiftTaps, AnOpenPanelTakesEveryTapOnIt) {
  FingerMenu menu;
  menu.TapOn("giftButton");
  ASSERT_TRUE(menu.Shown("phone"));
  EXPECT_EQ(menu.PressLeakingFrom("phone"), "");
  for (const char* key : {"key*", "key1", "phoneDial"}) menu.TapOn(key);
  ASSERT_TRUE(menu.Shown("giftsWindow"));
  EXPECT_EQ(menu.PressLeakingFrom("giftsWindow"), "") << "while the request is out";
  menu.http.last().Succeed(200, "done\n");
  menu.Step();
  ASSERT_TRUE(menu.Shown("giftsNone"));
  EXPECT_EQ(menu.PressLeakingFrom("giftsWindow"), "") << "with the no-gifts notice";
}

// The browser test taps the page at fixed points, kept beside it.
TEST(GiftTaps, TheBrowserTestsPointsLieOnTheirButtons) {
  std::ifstream file(std::string(ContentDir()) + "/../scripts/web/gift_points.json");
  ASSERT_TRUE(file) << "no gift_points.json beside the content";
  const nlohmann::json points = nlohmann::json::parse(file);
  FingerMenu menu;
  menu.TapOn("giftButton");
  ExpectEachPointOnItsButton(menu, points["phone"]);
  for (const char* key : {"key*", "key1", "phoneDial"}) menu.TapOn(key);
  menu.http.last().Succeed(200, "done\n7\n100\nwhy\n---\n");
  menu.Step();
  ASSERT_TRUE(menu.Shown("giftCard"));
  ExpectEachPointOnItsButton(menu, points["card"]);
  menu.TapOn("giftCollect");
  menu.TapOn("phoneDial");
  menu.http.last().Succeed(200, "done\n");
  menu.Step();
  ASSERT_TRUE(menu.Shown("giftsNone"));
  ExpectEachPointOnItsButton(menu, points["window"]);
}

// The window lies over the phone's keys and its dial: a tap on the no-gifts notice, or below
// it over the dial, once dialled the code again.
TEST(GiftTaps, TapsOnTheNoGiftsNoticeSendNothing) {
  FingerMenu menu;
  menu.TapOn("giftButton");
  const engine::Vector2 dial = menu.RectOf("phoneDial").center();
  for (const char* key : {"key*", "key1", "phoneDial"}) menu.TapOn(key);
  menu.http.last().Succeed(200, "done\n");
  menu.Step();
  const engine::Rect notice = menu.RectOf("giftsNone");
  for (float x = notice.x + 5; x < notice.x + notice.width; x += 40)
    menu.TapAt({x, notice.center().y});
  menu.TapAt(dial);
  EXPECT_EQ(menu.http.posted().size(), 1u);
  EXPECT_EQ(menu.screen(), "*1");
  EXPECT_TRUE(menu.Shown("giftsNone"));
  menu.TapOn("giftsClose");
  EXPECT_FALSE(menu.Shown("giftsWindow"));
  EXPECT_TRUE(menu.Shown("phone"));
}

}  // namespace

/*
 * Checks the built-in advert that the game can show itself: request, countdown, reward, close, and
 * how it shares the screen with the game. The fixture installs a five-second advert on a bare
 * world and writes its reports into one list, so the tests compare the order of events as well as
 * their presence. Load returns an identifier, Show uses it up, and stepping the world moves the
 * countdown on. The last test uses the real town to check presses against the dialogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/Vorra_DialogueManager.h"
#include "platform/Button.h"
#include "platform/HouseAdvert.h"
#include "platform/RtlText.h"
#include "support/Town.h"

namespace {

// The house advert on a bare world, with every report it makes written down in order.
struct HouseFixture {
  HouseFixture()
      : house(t.world, {"zone", 5, "economy/house_advert", "title", "x", "{0} s", "", ""}) {
    t.world.SetAdverts(&house);
  }

  // The callback writes to a local variable, so the answer has to arrive during the Step, before
  // this returns. A failed request gives an empty identifier and an entry in the reports.
  std::string Load() {
    std::string id;
    house.Request(
        "zone", [&id](const std::string& loaded) { id = loaded; },
        [this](const std::string& m) { reports.push_back("failed " + m); });
    t.Step();
    return id;
  }
  // Does not step the world; callers do so before reading the reports.
  void Show(const std::string& id) {
    engine::AdvertCallbacks c;
    c.onImpression = [this] { reports.push_back("impression"); };
    c.onClick = [this] { reports.push_back("click"); };
    c.onClose = [this](engine::AdvertCompletion done) {
      reports.push_back(std::string("close ") + engine::AdvertCompletionName(done));
    };
    c.onShowFailed = [this](const std::string& m) { reports.push_back("show failed " + m); };
    c.onReward = [this] { reports.push_back("reward"); };
    house.Show(id, std::move(c));
  }
  bool Press(const char* name) {
    engine::GameObject* go = t.world.Find(name);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Press();
  }
  // Call it only while an advert is showing, because the found object is used without a null
  // check.
  std::string countdown() const {
    return t.world.Find("countdown")->GetComponent<engine::RtlText>()->text;
  }

  // Declared before `house`, which is built from its world. Members are created in this order and
  // destroyed in reverse.
  TestWorld t;
  engine::HouseAdvert house;
  std::vector<std::string> reports;
};

using Reports = std::vector<std::string>;

}  // namespace

TEST(HouseAdvert, WatchedToTheEndItRewardsThenClosesOnUnscaledTime) {
  HouseFixture f;
  f.Show(f.Load());
  ASSERT_TRUE(f.house.showing());
  EXPECT_EQ(f.countdown(), "۵ s");
  f.t.world.SetTimeScale(0);  // a paused game does not hold the advert up
  f.t.Step();
  EXPECT_EQ(f.reports, Reports{"impression"});
  f.t.RunFor(2.5);
  // About 2.5 s are left, and the countdown rounds up to 3.
  EXPECT_EQ(f.countdown(), "۳ s");
  EXPECT_TRUE(f.Press("houseAdvert"));  // a tap on the promotion
  // With the 2.5 s before, this passes the full five seconds although the time scale is still 0.
  f.t.RunFor(3);
  EXPECT_FALSE(f.house.showing());
  EXPECT_EQ(f.t.world.Find("houseAdvert"), nullptr);
  EXPECT_EQ(f.reports, (Reports{"impression", "click", "reward", "close Completed"}));
}

TEST(HouseAdvert, ClosingEarlyIsASkippedCloseWithoutReward) {
  HouseFixture f;
  f.Show(f.Load());
  f.t.RunFor(1);
  ASSERT_TRUE(f.Press("close"));
  // Runs well past the five seconds, so a countdown still going after the close would show up as a
  // reward.
  f.t.RunFor(10);
  EXPECT_EQ(f.reports, (Reports{"impression", "close Skipped"}));
}

TEST(HouseAdvert, ItServesOnlyItsPlacementAndShowsEachAdvertOnce) {
  HouseFixture f;
  // Only the failure is expected, so no success callback is given.
  f.house.Request("elsewhere", nullptr, [&f](const std::string& m) { f.reports.push_back(m); });
  f.t.Step();
  EXPECT_EQ(f.reports, Reports{"unknown placement \"elsewhere\""});
  f.reports.clear();
  const std::string first = f.Load();
  const std::string second = f.Load();
  EXPECT_NE(first, second);
  f.Show("never-loaded");
  f.Show(first);
  f.Show(second);  // one advert at a time
  f.t.Step();
  EXPECT_EQ(f.reports, (Reports{"show failed no such advert loaded", "impression",
                                "show failed another advert is showing"}));
  f.Press("close");
  // Lets the close finish and its report arrive, so that clearing the list leaves only what the
  // next Show causes.
  f.t.Step(2);
  f.reports.clear();
  // The identifier was valid once; showing the advert used it up.
  f.Show(first);
  f.t.Step();
  EXPECT_EQ(f.reports, Reports{"show failed no such advert loaded"});
}

TEST(HouseAdvert, TheOverlaySurvivesASceneChange) {
  HouseFixture f;
  f.t.world.RegisterScene("Other", [](engine::Scene&) {});
  f.Show(f.Load());
  f.t.world.LoadScene("Other");
  // One second longer than the advert, all of it spent in the new scene.
  f.t.RunFor(6);
  EXPECT_EQ(f.reports, (Reports{"impression", "reward", "close Completed"}));
}

TEST(HouseAdvert, PressesItTakesDoNotAdvanceTheDialogueBeneath) {
  Town town;
  town.OpenTownAt(0);  // a new game's opening dialogue
  town.Step();
  Vorra_DialogueManager& dialogue = *Vorra_DialogueManager::Instance;
  ASSERT_TRUE(dialogue.isDialogueActive);
  const std::string line = dialogue.dialoguePlace->text;
  town.world.input().PointerDown({835 + 960, 460 + 540});
  // Has to come before the Step, in which the dialogue would otherwise see the press.
  town.world.input().ConsumePointer();  // as the front end does for a press on a control
  town.Step();
  town.world.input().PointerUp({835 + 960, 460 + 540});
  town.Step();
  EXPECT_EQ(dialogue.dialoguePlace->text, line);
  // An ordinary tap does move the dialogue on, which proves that the line above stayed because the
  // press was taken and not because the dialogue was stuck.
  town.Tap();
  EXPECT_NE(dialogue.dialoguePlace->text, line);
}

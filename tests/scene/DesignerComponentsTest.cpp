/*
 * Drives designer-wired scene components: most tests build a small scene in a callback, open it
 * through Town, then move it on by frames, button presses or direct calls and read back fields,
 * the log or the saved values. Once a Designed has opened, the callback has run and one frame has
 * passed, so the pointers it fills in are usable only from then on. They point into the world that
 * Designed owns and must not outlive it; a Ref is what can tell that an object has been destroyed.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/Text.h"
#include "scene/ObjectController.h"
#include "scene/PointCar.h"
#include "scene/RandomModelLoaderWithSpecificTexture.h"
#include "scene/ScoreManager.h"
#include "scene/TextChanger.h"
#include "scene/ValueAssigner.h"
#include "support/Town.h"

namespace {

// The whole line has to match, so a caller spells out the number or punctuation at its end too.
bool LogHas(const Town& town, std::string_view line) {
  for (const engine::LogLine& l : town.log.lines())
    if (l.text == line) return true;
  return false;
}

// Rounds to the nearest multiple of five: 52 is two above 50 and goes down, 53 is two below 55 and
// goes up. A whole number is never half way between two such multiples, so there is no tie to
// settle.
TEST(ScoreManager, RewardsAreDrawsRoundedToFives) {
  const std::pair<int, int> table[] = {{50, 50}, {52, 50},  {53, 55},  {62, 60},
                                       {72, 70}, {98, 100}, {100, 100}};
  for (const auto& [draw, reward] : table)
    EXPECT_EQ(ScoreManager::RoundedReward(draw), reward) << draw;
}

// A designed scene of the game (so that "Store" can open) built by `build`, then started.
struct Designed {
  // Pass false for `open` when the callback writes to members of a derived struct, which do not
  // exist yet while this constructor runs; the derived constructor then calls Open() itself.
  explicit Designed(std::function<void(engine::Scene&)> build, bool open = true) {
    town.world.RegisterScene("Designed", std::move(build));
    if (open) Open();
  }
  void Open() {
    town.Open("Designed");
    town.Step();
  }
  bool Loaded(std::string_view name) const { return town.world.FindScene(name) != nullptr; }
  Town town;
};

TEST(ScoreManager, AddsOnlyFivesFrom50To100AndKeepsThem) {
  ScoreManager* scores = nullptr;
  Designed d([&](engine::Scene& s) {
    engine::GameObject& text = s.CreateObject("coins");
    text.AddComponent<engine::Text>();
    scores = &s.CreateObject("scores").AddComponent<ScoreManager>();
    scores->textCoin = &text;
  });
  // Sorted and without repeats, so the first and last elements are the smallest and largest
  // rewards seen.
  std::set<int> rewards;
  for (int i = 0; i < 200; ++i) {
    const int before = scores->GetScore();
    scores->AddScore();
    const int reward = scores->GetScore() - before;
    EXPECT_EQ(reward % 5, 0);
    rewards.insert(reward);
  }
  EXPECT_GE(*rewards.begin(), 50);
  EXPECT_LE(*rewards.rbegin(), 100);
  EXPECT_EQ(d.town.store.disk()->values.count("PlayerScore"), 1u) << "every save is flushed";
  EXPECT_EQ(scores->textCoin->GetComponent<engine::Text>()->text,
            "Coin: " + std::to_string(scores->GetScore()));
}

// Each case starts near or crosses a limit. Ten below the maximum, even the smallest reward of 50
// goes over, so the random draw does not matter. Taking INT32_MIN from 0 would give 2147483648,
// one more than int32_t holds, and stops at INT32_MAX. The last case shows that the stop is at the
// type's limits and not at zero: -5 less 10 is -15.
TEST(ScoreManager, StopsAtTheEdgesOfItsRangeAsCoinsDo) {
  struct Case {
    int32_t score;
    int32_t decrease;  // 0: a reward
    int32_t expected;
  };
  for (const Case& c : {Case{INT32_MAX - 10, 0, INT32_MAX}, Case{INT32_MIN + 10, 100, INT32_MIN},
                        Case{0, INT32_MIN, INT32_MAX}, Case{-5, 10, -15}}) {
    SCOPED_TRACE(c.score);
    ScoreManager* scores = nullptr;
    Designed d(
        [&](engine::Scene& s) { scores = &s.CreateObject("scores").AddComponent<ScoreManager>(); });
    scores->score = c.score;
    c.decrease ? scores->DecreaseScore(c.decrease) : scores->AddScore();
    EXPECT_EQ(scores->GetScore(), c.expected);
    EXPECT_EQ(d.town.store.GetInt("PlayerScore"), c.expected);
  }
}

struct Shop : Designed {
  explicit Shop(int score, int price)
      : Designed(
            [this, score, price](engine::Scene& s) {
              scores = &s.CreateObject("scores").AddComponent<ScoreManager>();
              // Set through the field and not earned with AddScore, so building the shop saves
              // nothing; TooDearOpensTheStoreAndChangesNothingElse counts on that when it expects
              // no PlayerScore key.
              scores->score = score;
              target = &s.CreateObject("lamp");
              engine::GameObject& item = s.CreateObject("item");
              seller = &item.AddComponent<ValueAssigner>();
              seller->value = price;
              seller->buyButton = &s.CreateObject("buy").AddComponent<engine::Button>();
              seller->targetObject = target;
              seller->action = ValueAssigner::ActionType::Hide;
              sold = &item;
            },
            false) {
    // The members below are initialised by now. Had the base constructor opened the scene, their
    // own initialisers would have run afterwards and emptied the pointers the callback had just
    // stored.
    Open();
  }
  ScoreManager* scores = nullptr;
  engine::Ref<ValueAssigner> seller;
  // Turns false once the purchase destroys the item, where a raw pointer would be left dangling.
  engine::Ref<engine::GameObject> sold;
  engine::Ref<engine::GameObject> target;
};

// With 40 coins against a price of 100 the press itself still succeeds; it is the purchase that is
// turned down, so score, item, lamp and saved values must all be as before.
TEST(ValueAssigner, TooDearOpensTheStoreAndChangesNothingElse) {
  Shop shop(40, 100);
  EXPECT_TRUE(LogHas(shop.town, "item has a value of: 100"));
  ASSERT_TRUE(shop.seller->buyButton->Press());
  shop.town.Step(3);
  EXPECT_TRUE(shop.Loaded(scenes::kStore));
  EXPECT_EQ(shop.scores->GetScore(), 40);
  EXPECT_TRUE(shop.sold);
  EXPECT_TRUE(shop.target->activeSelf());
  EXPECT_FALSE(shop.town.store.HasKey("PlayerScore"));
}

// 150 less 100 leaves 50, both in the component and in the store. The seller sits on the item that
// is destroyed, so it must not be used after the step.
TEST(ValueAssigner, AffordablePaysAndActs) {
  Shop shop(150, 100);
  ASSERT_TRUE(shop.seller->buyButton->Press());
  shop.town.Step();
  EXPECT_FALSE(shop.Loaded(scenes::kStore));
  EXPECT_EQ(shop.scores->GetScore(), 50);
  EXPECT_EQ(shop.town.store.GetInt("PlayerScore"), 50);
  EXPECT_FALSE(shop.sold) << "the thing sold is gone";
  EXPECT_FALSE(shop.target->activeSelf());
}

// A missing button is reported after the value line, not instead of it; the 0 is the default of a
// value nobody set.
TEST(ValueAssigner, WithoutItsButtonItSaysSo) {
  Designed d([](engine::Scene& s) { s.CreateObject("item").AddComponent<ValueAssigner>(); });
  EXPECT_TRUE(LogHas(d.town, "item has a value of: 0"));
  EXPECT_TRUE(LogHas(d.town, "Buy Button is not assigned!"));
}

TEST(ObjectController, AnythingEnteringShowsHidesAndDestroys) {
  engine::GameObject *shown = nullptr, *hidden = nullptr, *doomed = nullptr, *walker = nullptr;
  Designed d([&](engine::Scene& s) {
    engine::GameObject& gate = s.CreateObject("gate");
    gate.AddComponent<engine::SphereCollider>().isTrigger = true;
    shown = &s.CreateObject("shown");
    shown->SetActive(false);
    hidden = &s.CreateObject("hidden");
    doomed = &s.CreateObject("doomed");
    using A = ObjectController::ActionType;
    // The last entry has no object: a slot left empty in the list must be passed over without
    // harm.
    gate.AddComponent<ObjectController>().objectActions = {
        {shown, A::Show}, {hidden, A::Hide}, {doomed, A::Destroy}, {nullptr, A::Destroy}};
    walker = &s.CreateObject("walker");
    // Far enough from the gate, which stays at the origin, that the first three frames bring no
    // contact; the check after them shows that the actions wait for something to enter.
    walker->transform().SetPosition({10, 0, 0});
    walker->AddComponent<engine::SphereCollider>();
    walker->AddComponent<engine::Rigidbody>();
  });
  // Taken while the object is still alive, since `doomed` itself may not be looked at once the
  // action has run.
  const engine::Ref<engine::GameObject> doomedRef(doomed);
  d.town.Step(3);
  EXPECT_FALSE(shown->activeSelf());
  walker->transform().SetPosition({0, 0, 0});
  d.town.Step(3);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(doomedRef);
}

// The text at the current index is shown first and the index moves on afterwards: from 1 the calls
// show b, c, a, b. That leaves the index at 2 when the list is emptied, so it then points past the
// end.
TEST(TextChanger, SequentialTextsTakeTurnsAndWrap) {
  TextChanger* changer = nullptr;
  Designed d([&](engine::Scene& s) {
    engine::GameObject& label = s.CreateObject("label");
    label.AddComponent<engine::Text>();
    changer = &s.CreateObject("changer").AddComponent<TextChanger>();
    changer->textQuest = &label;
    changer->texts = {"a", "b", "c"};
    changer->currentIndex = 1;
  });
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    changer->ChangeTextSequential();
    seen += changer->textQuest->GetComponent<engine::Text>()->text;
  }
  EXPECT_EQ(seen, "bcab");
  changer->texts.clear();
  changer->ChangeTextSequential();  // nothing to show, nothing to divide by
  changer->ChangeTextRandom();
}

// A new car stands at another point than the last; with one point it can only stand there
// again, and with none nothing is loaded.
TEST(RandomModelLoaderWithSpecificTexture, PointsForTheNextCar) {
  // Each pair holds the index right after the scene has started and after one more load. With one
  // point it is 0 both times because starting already places a car; with none it stays -1.
  const std::pair<int, std::vector<int>> table[] = {{0, {-1, -1}}, {1, {0, 0}}};
  for (const auto& [points, indices] : table) {
    RandomModelLoaderWithSpecificTexture* loader = nullptr;
    Designed d([&, points = points](engine::Scene& s) {
      loader = &s.CreateObject("loader").AddComponent<RandomModelLoaderWithSpecificTexture>();
      loader->modelsWithMaterials = {{"props/car", {1, 0, 0, 1}}};
      for (int i = 0; i < points; ++i)
        loader->pointCars.emplace_back(
            &s.CreateObject("point" + std::to_string(i)).AddComponent<PointCar>());
    });
    EXPECT_EQ(loader->previousPointCarIndex, indices[0]) << points;
    loader->LoadRandomModel();
    EXPECT_EQ(loader->previousPointCarIndex, indices[1]) << points;
    for (const auto& point : loader->pointCars) EXPECT_TRUE(point->hasModel);
  }
  RandomModelLoaderWithSpecificTexture* loader = nullptr;
  Designed d([&](engine::Scene& s) {
    loader = &s.CreateObject("loader").AddComponent<RandomModelLoaderWithSpecificTexture>();
    loader->modelsWithMaterials = {{"props/car", {1, 0, 0, 1}}};
    for (int i = 0; i < 2; ++i)
      loader->pointCars.emplace_back(
          &s.CreateObject("point" + std::to_string(i)).AddComponent<PointCar>());
  });
  // With two points every load has to switch to the other one. A choice that ignored the last
  // point would still pass a single round half the time, but all five only once in 32.
  for (int i = 0; i < 5; ++i) {
    const int32_t last = loader->previousPointCarIndex;
    loader->LoadRandomModel();
    EXPECT_NE(loader->previousPointCarIndex, last);
  }
}

}  // namespace

namespace {

// The shipped store is wholly designed in its scene file: its exit button closes it.
TEST(Store, OpensOnTopAndItsExitClosesIt) {
  Town town;
  town.OpenTownAt(5);
  // Loaded beside the town and not in its place, which is why the gameplay scene must still be
  // there after the exit.
  town.world.LoadSceneAdditive(scenes::kStore);
  town.Step(3);
  ASSERT_NE(town.world.FindScene(scenes::kStore), nullptr);
  engine::Button* exit = nullptr;
  // Searches the store's own objects, so a button of the same name elsewhere in the world cannot
  // be picked up.
  for (const auto& go : town.world.FindScene(scenes::kStore)->objects())
    if (go->name == "exitButton") exit = go->GetComponent<engine::Button>();
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(exit->Press());
  town.Step(2);
  EXPECT_EQ(town.world.FindScene(scenes::kStore), nullptr);
  EXPECT_NE(town.world.FindScene(scenes::kGameplay), nullptr);
}

}  // namespace

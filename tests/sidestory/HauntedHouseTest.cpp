#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "flow/EndingPageTaps.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/FloatingJoystick.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"
#include "sidestory/Aal_HomeManager.h"
#include "sidestory/Aal_YardManager.h"
#include "support/Town.h"

namespace fs = std::filesystem;

namespace {

// The shipped content with a second tappable point in the yard, so that "point 0 only" means
// something.
std::string TwoPointYardContent() {
  // The process id keeps test processes running side by side out of each other's folders.
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("haunted_" + std::to_string(getpid()));
    Folder() {
      fs::remove_all(path);
      fs::copy(ContentDir(), path, fs::copy_options::recursive);
      const fs::path yard = path / "scenes" / "yard_aal.json";
      auto layout = nlohmann::ordered_json::parse(std::ifstream(yard));
      // Appended at the end, so the shipped point keeps index 0.
      layout["objects"]["aalYard"]["points"]["nextButtons"].push_back({14, 0, 7});
      std::ofstream(yard) << layout.dump(2);
    }
    ~Folder() {
      // The error code overload does not throw for a file system error, which in a destructor
      // would end the program.
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  // Copied once, on the first call, and removed when the process exits; the tests in one process
  // share it.
  static const Folder folder;
  return folder.path.string();
}

// A null entry counts as not shown, so the result keeps the length and indices of nextButtons.
std::vector<bool> Shown(const AalSceneManager& manager) {
  std::vector<bool> shown;
  for (const auto& point : manager.nextButtons) shown.push_back(point && point->activeSelf());
  return shown;
}

// The hint that says what to tap, when it shows; it must name the star the player sees.
bool HintShown(const AalSceneManager& manager) {
  if (!manager.tapHint || !manager.tapHint->activeInHierarchy()) return false;
  const auto* text = manager.tapHint->GetComponent<engine::RtlText>();
  EXPECT_TRUE(text && text->text.find("ستاره") != std::string::npos);
  return true;
}

class HauntedHouse : public ::testing::Test {
 protected:
  bool DialogueOpen() const {
    return Vorra_DialogueManager::Instance && Vorra_DialogueManager::Instance->isDialogueActive;
  }
  bool TapThroughDialogue() {
    for (int tap = 0; tap < 60 && DialogueOpen(); ++tap) town.Tap();
    return !DialogueOpen();
  }
  bool Loaded(std::string_view scene) const { return town.world.FindScene(scene) != nullptr; }
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += TestWorld::kFrame) town.Step();
    return done();
  }
  // Taps the point where the scene's camera shows it, as a player would: by default on its
  // glow on the floor.
  void TapPoint(const engine::GameObject& point, float height = 0.5f) {
    const engine::Vector3 at = town.world.activeCamera()->WorldToScreenPoint(
        point.transform().position() + engine::Vector3{0, height, 0});
    town.Tap({at.x, at.y});
  }
  // What a kill now would leave of the quest index.
  int SavedOnDisk() const {
    const auto& disk = town.store.disk()->values;
    const auto found = disk.find("currentQuestIndex");
    return found == disk.end() ? -1 : std::get<int32_t>(found->second);
  }
  bool JoystickShown() const {
    const GameManager* gm = GameManager::Instance;
    return gm->player->joystick->gameObject().activeSelf();
  }
  // The town with quest `index` current, as the quest before it leaves the town.
  void OpenTownWith(int index) {
    town.OpenTownAt(index - 1);
    town.Step();
    New_QuestManager& quests = *New_QuestManager::Instance;
    quests.SetCurrentQuestIndex(index);
    quests.currentQuest = quests.quests[index];
  }
  // The haunted yard opened on top of the town, as a quest sequence opens it.
  void OpenYard(int index, int yardHasLoaded) {
    town.store.SetInt("YardHasLoaded", yardHasLoaded);
    OpenTownWith(index);
    GameManager::Instance->Load_AAlHomeScene();
    ASSERT_TRUE(StepUntil([] { return Aal_YardManager::Instance != nullptr; }, 1));
    town.Step();
  }

  Town town{TwoPointYardContent()};
};

TEST_F(HauntedHouse, FirstYardVisitShowsNoPointAndReturnsToTheTownWithTheNextQuest) {
  OpenYard(39, 0);
  EXPECT_TRUE(DialogueOpen());
  EXPECT_EQ(Shown(*Aal_YardManager::Instance), (std::vector<bool>{false, false}));
  EXPECT_FALSE(JoystickShown());
  ASSERT_TRUE(TapThroughDialogue());
  EXPECT_EQ(town.store.GetInt("YardHasLoaded"), 1);
  EXPECT_EQ(Shown(*Aal_YardManager::Instance), (std::vector<bool>{false, false}));
  EXPECT_TRUE(GameManager::Instance->blackPage->activeSelf());
  // The yard closes on its own after the black page appears; the town was beneath it all along,
  // and the quest has moved from 39 to 40.
  ASSERT_TRUE(StepUntil([&] { return !Loaded(scenes::kYardAal); }, 2.5));
  EXPECT_TRUE(Loaded(scenes::kGameplay));
  EXPECT_EQ(town.questIndex(), 40);
}

TEST_F(HauntedHouse, ReturnVisitShowsPointZeroOnlyAndWalksIntoTheHouse) {
  OpenYard(41, 1);
  town.store.SetInt("currentQuestIndex", 42);  // as the end-part cut leaves it
  Aal_YardManager& yard = *Aal_YardManager::Instance;
  // No point to tap while the visit's opening lines play: a tap would walk off before the
  // quest the cut moved on to becomes current.
  EXPECT_TRUE(DialogueOpen());
  EXPECT_EQ(Shown(yard), (std::vector<bool>{false, false}));
  EXPECT_FALSE(HintShown(yard)) << "nothing to tap yet";
  ASSERT_TRUE(TapThroughDialogue());
  EXPECT_EQ(Shown(yard), (std::vector<bool>{true, false}));
  EXPECT_TRUE(HintShown(yard)) << "keys and the joystick do nothing here: say what to tap";
  EXPECT_EQ(New_QuestManager::Instance->currentQuest, New_QuestManager::Instance->quests[42]);
  EXPECT_FALSE(JoystickShown());

  TapPoint(*yard.nextButtons[0]);
  EXPECT_FALSE(yard.nextButtons[0]->activeSelf());
  EXPECT_FALSE(HintShown(yard));
  EXPECT_TRUE(yard.animator->GetBool("walk"));
  ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 10)) << "the figure never arrived";
  EXPECT_FALSE(yard.animator->GetBool("walk"));
  EXPECT_LE(engine::Vector3::Distance(yard.character->position(), yard.waypoints[0]->position()),
            yard.stoppingDistance);
  ASSERT_TRUE(TapThroughDialogue());
  EXPECT_TRUE(GameManager::Instance->blackPage->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Loaded(scenes::kHomeAal); }, 10));
  EXPECT_FALSE(Loaded(scenes::kYardAal));
  EXPECT_FALSE(GameManager::Instance->blackPage->activeSelf());
}

// A point is drawn 2.4 units tall: a glow on the floor and a star whose middle is 1.4 units up
// and whose top is 2 up. A player taps the star.
TEST_F(HauntedHouse, APointTakesATapOnTheStarDrawnOverItAsOnItsGlow) {
  OpenTownWith(42);
  GameManager::Instance->Load_AAlInnerHomeScene();
  ASSERT_TRUE(StepUntil([] { return Aal_HomeManager::Instance != nullptr; }, 1));
  Aal_HomeManager& home = *Aal_HomeManager::Instance;
  ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 2));
  ASSERT_TRUE(TapThroughDialogue());
  const float heights[] = {1.4f, 2.0f, 0.1f};
  ASSERT_GE(home.nextButtons.size(), std::size(heights));
  for (size_t i = 0; i < std::size(heights); ++i) {
    ASSERT_TRUE(home.nextButtons[i]->activeSelf());
    TapPoint(*home.nextButtons[i], heights[i]);
    EXPECT_EQ(town.questIndex(), 43 + static_cast<int>(i)) << "tapped " << heights[i] << " up";
    ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 15));
    ASSERT_TRUE(TapThroughDialogue());
  }
}

TEST_F(HauntedHouse, InteriorWaypointsAdvanceTheQuestOneByOneThenTheEnding) {
  OpenTownWith(42);
  GameManager::Instance->Load_AAlInnerHomeScene();
  ASSERT_TRUE(StepUntil([] { return Aal_HomeManager::Instance != nullptr; }, 1));
  Aal_HomeManager& home = *Aal_HomeManager::Instance;
  const size_t points = home.nextButtons.size();
  ASSERT_EQ(points, home.waypoints.size());
  ASSERT_GE(points, 2u);
  town.RunFor(1.4);
  EXPECT_FALSE(DialogueOpen()) << "the interior dialogue waits 1.5 s";
  ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 0.3));
  ASSERT_TRUE(TapThroughDialogue());
  for (size_t i = 0; i < points; ++i) {
    std::vector<bool> expected(points, false);
    expected[i] = true;
    ASSERT_EQ(Shown(home), expected) << "before waypoint " << i;
    EXPECT_EQ(HintShown(home), i == 0) << "the hint goes once the player has tapped";
    TapPoint(*home.nextButtons[i]);
    EXPECT_FALSE(HintShown(home));
    EXPECT_EQ(town.questIndex(), 43 + static_cast<int>(i)) << "saved at the tap";
    EXPECT_EQ(SavedOnDisk(), 43 + static_cast<int>(i)) << "a kill now resumes at this room";
    EXPECT_EQ(Shown(home), std::vector<bool>(points, false));
    ASSERT_TRUE(StepUntil([&] { return DialogueOpen(); }, 15)) << "waypoint " << i;
    ASSERT_TRUE(TapThroughDialogue());
  }
  // The morning after plays in the town before the story ends.
  EXPECT_TRUE(GameManager::Instance->blackPage->activeSelf());
  EXPECT_EQ(town.questIndex(), 42 + static_cast<int>(points));
  EXPECT_EQ(SavedOnDisk(), 42 + static_cast<int>(points)) << "a kill at the ending replays no room";
  ASSERT_TRUE(StepUntil([&] { return !Loaded(scenes::kHomeAal); }, 3));
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kGameplay);
  EXPECT_FALSE(GameManager::Instance->endGamePanel->activeSelf());
}

}  // namespace

namespace {

// The story's end, in the town after the morning: a page with the game's title, «پایان» and
// the people of the story; once read, it says a tap goes on, and a tap opens the menu. A later
// start of the town ends the same way.
TEST(Ending, TheLastQuestEndsOnTheEndingPageThenTheMenu) {
  Town town;
  const int end = static_cast<int>(town.content().quests.size());
  town.store.SetInt("previousQuestIndex", end - 1);
  for (int start = 0; start < 2; ++start) {
    town.OpenTownAt(end);
    town.RunFor(0.5);
    const engine::GameObject& page = *GameManager::Instance->endGamePanel;
    ASSERT_TRUE(page.activeSelf());
    std::string texts;
    for (const engine::RtlText* t : town.world.FindObjectsOfType<engine::RtlText>())
      if (t->gameObject().activeInHierarchy()) texts += t->text + "\n";
    EXPECT_NE(texts.find("فانوس کوچهٔ قدیمی\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("پایان\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("گلنار"), std::string::npos) << texts;
    const auto* taps = page.GetComponent<EndingPageTaps>();
    ASSERT_TRUE(taps && taps->prompt);
    const engine::GameObject* goOn = taps->prompt.get();
    EXPECT_FALSE(goOn->activeInHierarchy()) << "taps are not taken yet";
    auto* tap = page.GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->Press()) << "a tap at once would skip the page unread";
    town.RunFor(30);
    EXPECT_EQ(town.world.activeScene()->name(), scenes::kGameplay) << "the page waits for a tap";
    EXPECT_TRUE(goOn->activeInHierarchy());
    EXPECT_NE(goOn->GetComponent<engine::RtlText>()->text.find("ادامه"), std::string::npos);
    EXPECT_TRUE(tap->Press());
    town.Step();
    EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
  }
}

}  // namespace

namespace {

// Each room's point stands at the thing its line speaks of: a player taps the cradle and
// hears about the cradle.
TEST(HauntedRooms, EachPointStandsAtTheThingItsLineSpeaksOf) {
  struct Thing {
    std::string word, object;
  };
  const std::vector<Thing> things = {
      {"گهواره", "cradle"}, {"آینه", "mirror"}, {"پنجره", "window"}, {"صندوق", "chest"}};
  Town town;
  const content::SceneLayout& room = *town.content().Scene("home_aal");
  const auto at = [&](const std::string& name) {
    for (const content::SceneObject& o : room.objects)
      if (o.name == name) return o.position;
    ADD_FAILURE() << "no " << name << " in the room";
    return engine::Vector3{};
  };
  const auto nearest = [&](engine::Vector3 point) {
    std::string best;
    float bestDistance = 1e9f;
    for (const Thing& t : things)
      if (const float d = std::abs(at(t.object).x - point.x); d < bestDistance)
        bestDistance = d, best = t.object;
    return best;
  };
  const content::SceneObject* home = nullptr;
  for (const content::SceneObject& o : room.objects)
    if (o.name == "aalHome") home = &o;
  ASSERT_NE(home, nullptr);
  const auto& points = *home->Points("nextButtons");
  const auto& waypoints = *home->Points("waypoints");
  ASSERT_EQ(points.size(), 3u) << "one point per room quest, 43 to 45";
  for (size_t i = 0; i < points.size(); ++i) {
    const New_QuestData& quest = town.content().quests[43 + i];
    ASSERT_TRUE(quest.afterBuyDialogues && !quest.afterBuyDialogues->empty());
    const std::string& line =
        quest.afterBuyDialogues->front()->dialogueDetails.front().dialogueText;
    std::string spoken;
    for (const Thing& t : things)
      if (line.find(t.word) != std::string::npos && spoken.empty()) spoken = t.object;
    ASSERT_FALSE(spoken.empty()) << "room " << i << " speaks of nothing in the room: " << line;
    EXPECT_EQ(nearest(points[i]), spoken) << "point " << i << ": " << line;
    EXPECT_EQ(nearest(waypoints[i]), spoken) << "waypoint " << i << ": " << line;
  }
}

}  // namespace

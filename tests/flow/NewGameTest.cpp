/*
 * Plays the opening of the game in a simulated Town: start-up logo, menu, first quest, and the
 * menu's choice between going on with a saved story and replacing it. The tests press named
 * buttons or tap the pointer, let time pass with Step or RunFor, then read the active scene, the
 * store and the managers' singletons. Scene changes take time, so a press is followed by RunFor
 * before the new scene is checked. The store and its disk are read separately, since the disk
 * shows what was really written out.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/scenes/TownScenes.h"
#include "characters/PlayerMovement.h"
#include "economy/AdsManager.h"
#include "economy/CoinManager.h"
#include "flow/Core.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "quests/New_QuestManager.h"
#include "support/Town.h"

namespace {

// A missing object gives null instead of a dereference, so callers can assert on the one pointer.
engine::Button* FindButton(engine::World& world, std::string_view name) {
  engine::GameObject* go = world.Find(name);
  return go ? go->GetComponent<engine::Button>() : nullptr;
}

TEST(NewGame, LogoThenMenuThenTownAtQuestZero) {
  Town town;
  town.Open(scenes::kStartup);
  ASSERT_NE(town.world.FindObjectOfType<Core>(), nullptr);
  ASSERT_TRUE(town.world.Find("logo"));
  EXPECT_EQ(town.world.Find("logo")->GetComponent<engine::RectTransform>()->screenRect(),
            (engine::Rect{0, 0, 1920, 1080}));
  // The two waits bracket the change of scene: still the logo at 3.4 s, the menu by 3.6 s. The
  // exact frame is left open.
  town.RunFor(3.4);
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kStartup);
  town.RunFor(0.2);
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kMenu);

  engine::Button* start = FindButton(town.world, "startButton");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(town.world.Find("blackBG"));
  ASSERT_TRUE(start->Press());
  town.Step();
  EXPECT_TRUE(town.world.Find("blackBG"));
  // The same bracket for the fade that the press began: still the menu after 2.4 s, the town by
  // 2.6 s.
  town.RunFor(2.4);
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
  town.RunFor(0.2);
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kGameplay);
  town.Step();
  EXPECT_NE(AdsManager::Instance, nullptr);
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(New_QuestManager::Instance, nullptr);
  EXPECT_EQ(town.questIndex(), 0);
  EXPECT_EQ(CoinManager::Instance->Coins(), CoinManager::kStartingCoins);
}

}  // namespace

namespace {

// Taps the primary pointer until the saved index leaves `from` (at most `taps` times).
bool TapUntilIndexLeaves(Town& town, int from, int taps = 40) {
  // The index is read before each tap, so no further tap is sent once it has moved.
  for (int i = 0; i < taps && town.questIndex() == from; ++i) {
    town.Tap();
    town.RunFor(0.1);
  }
  // Read again, because the loop also ends when the taps run out.
  return town.questIndex() != from;
}

// The avatar is placed by the first set-up of the visit: quest 0's, not quest 1's.
TEST(NewGame, OpeningDialogueEndsAtQuestOneWithTheAvatarAtQuestZerosSpawn) {
  Town town;
  town.OpenTownAt(0);
  town.Step();
  ASSERT_TRUE(TapUntilIndexLeaves(town, 0));
  // Any line above Info logged so far fails the test and prints its text, even if the dialogue
  // reached its end.
  for (const engine::LogLine& line : town.log.lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  EXPECT_EQ(town.questIndex(), 1);
  town.Step();
  const New_QuestData& quest1 = town.content().quests[1];
  // Compared by address: the current quest has to point into the town's own content, not at a copy
  // of it.
  EXPECT_EQ(New_QuestManager::Instance->currentQuest, &quest1);
  EXPECT_TRUE(GameManager::Instance->isPlayerSpawned);
  EXPECT_EQ(GameManager::Instance->player->transform().position(),
            town.content().quests[0].questSpawnPoint);
}

}  // namespace

namespace {

TEST(NewGame, MenuTellsThePlayerAboutAReplacedSave) {
  Town quiet;
  quiet.Open(scenes::kMenu);
  EXPECT_EQ(quiet.world.Find("saveNotice"), nullptr);
  // The second argument is the message that the menu has to show word for word; the town above has
  // none and so no notice object.
  Town told(ContentDir(), "the save was replaced");
  told.Open(scenes::kMenu);
  engine::GameObject* notice = told.world.Find("saveNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetComponent<engine::RtlText>()->text, "the save was replaced");
}

}  // namespace

namespace {

// The menu over a saved story at quest 9, its new game keeping a copy of the store's disk.
class MenuNewGame : public ::testing::Test {
 protected:
  // The first three keys are progress and the last two are settings; a new game must treat them
  // differently. The flush puts all five on the disk before the menu opens, so the copy taken
  // there has a story to hold.
  MenuNewGame() {
    town.store.SetInt("currentQuestIndex", 9);
    town.store.SetInt("Coins", 300);
    town.store.SetString("UsedNoteIDs", "2");
    town.store.SetInt("VoiceMode", 1);
    town.store.SetFloat("MusicVolume", 0.4f);
    town.store.Flush();
    RegisterTownScenes(town.world, town.content(), {}, [this](std::string& error) {
      ++copies;
      // `keeps` is read when the copy is asked for, not at registration, so a test may switch it
      // with the menu already open. Failure is an empty name plus an error text.
      if (!keeps) {
        error = "disk full";
        return std::string();
      }
      kept = town.store.disk()->values;
      return std::string("save-20270102-193000.db");
    });
    town.Open(scenes::kMenu);
  }
  bool Press(std::string_view name) {
    engine::Button* button = FindButton(town.world, name);
    return button && button->Press();
  }
  std::string Text(std::string_view name) {
    engine::GameObject* go = town.world.Find(name);
    return go ? go->GetComponent<engine::RtlText>()->text : "(hidden)";
  }

  Town town;
  bool keeps = true;
  // Counts attempts, failed ones included, as it goes up before `keeps` is looked at.
  int copies = 0;
  std::map<std::string, engine::StoreValue, std::less<>> kept;
};

TEST_F(MenuNewGame, ContinueGoesOnWithTheSavedStory) {
  // With a story saved the label is Persian for "continue"; MenuFirstStart expects "start game" on
  // the same button.
  EXPECT_EQ(Text("startButton"), "ادامه");
  ASSERT_TRUE(Press("startButton"));
  town.RunFor(2.7);
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kGameplay);
  EXPECT_EQ(town.questIndex(), 9);
  EXPECT_EQ(copies, 0);
}

TEST_F(MenuNewGame, ANewGameAsksThenKeepsTheOldOneAsideAndKeepsTheSettings) {
  ASSERT_TRUE(Press("newGameButton"));
  EXPECT_TRUE(town.world.Find("newGameConfirm"));
  ASSERT_TRUE(Press("cancelNewGame"));
  EXPECT_FALSE(town.world.Find("newGameConfirm"));
  EXPECT_EQ(copies, 0) << "cancelling changes nothing";
  ASSERT_TRUE(Press("newGameButton"));
  ASSERT_TRUE(Press("confirmNewGame"));
  EXPECT_EQ(copies, 1);
  // Finding 9 here proves the order: the copy was taken before the progress was erased from the
  // disk.
  EXPECT_EQ(std::get<int32_t>(kept.at("currentQuestIndex")), 9) << "the copy holds the story";
  for (const char* progress : {"currentQuestIndex", "Coins", "UsedNoteIDs"}) {
    EXPECT_FALSE(town.store.HasKey(progress)) << progress;
    // A key removed from memory alone would come back at the next launch, so the disk is checked
    // as well.
    EXPECT_EQ(town.store.disk()->values.count(progress), 0u) << progress << " is written out";
  }
  EXPECT_EQ(town.store.GetInt("VoiceMode"), 1);
  EXPECT_FLOAT_EQ(town.store.GetFloat("MusicVolume"), 0.4f);
  town.RunFor(2.7);
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kGameplay);
  town.Step();
  EXPECT_EQ(town.questIndex(), 0);
  EXPECT_EQ(CoinManager::Instance->Coins(), CoinManager::kStartingCoins);
}

TEST_F(MenuNewGame, NoNewGameStartsWhenTheOldOneCannotBeKept) {
  keeps = false;
  ASSERT_TRUE(Press("newGameButton"));
  ASSERT_TRUE(Press("confirmNewGame"));
  EXPECT_EQ(copies, 1);
  EXPECT_NE(Text("newGameProblem"), "");
  EXPECT_EQ(town.store.GetInt("currentQuestIndex"), 9);
  // Longer than the 2.7 s in which the other tests reach the town, so a start that was merely
  // delayed would show.
  town.RunFor(3);
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
}

TEST(MenuFirstStart, OffersOnlyTheStartWithNoStorySaved) {
  Town town;
  town.Open(scenes::kMenu);
  EXPECT_FALSE(town.world.Find("newGameButton"));
  EXPECT_EQ(town.world.Find("startButton")->GetComponent<engine::RtlText>()->text, "شروع بازی");
}

}  // namespace

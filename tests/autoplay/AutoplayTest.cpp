#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "autoplay/BotRun.h"
#include "autoplay/SavedGameAt.h"
#include "economy/CoinManager.h"
#include "flow/SceneNames.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content whose quest `index` has no button, removed at the end.
struct ButtonlessQuest {
  explicit ButtonlessQuest(int index)
      : dir(fs::temp_directory_path() / ("town-autoplay-" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::copy(ContentDir(), dir, fs::copy_options::recursive);
    nlohmann::ordered_json quests =
        nlohmann::ordered_json::parse(std::ifstream(dir / "quests.json"));
    quests[static_cast<size_t>(index)]["questActivateButton"] = "None";
    std::ofstream(dir / "quests.json") << quests.dump(2);
  }
  ~ButtonlessQuest() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  fs::path dir;
};

class Resume : public testing::TestWithParam<int> {};

// Started on a game saved at any index, the bot plays to the ending and the menu.
TEST_P(Resume, PlaysToTheEnding) {
  Town town;
  SaveAt(town, GetParam());
  town.Open(scenes::kStartup);
  BotRun run(town);
  ASSERT_TRUE(run.Play(3600)) << run.out.str();
  EXPECT_EQ(run.bot.status(), 0) << run.bot.failure();
  ASSERT_TRUE(run.bot.finished()) << run.out.str();
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
  EXPECT_EQ(town.questIndex(), static_cast<int>(town.content().quests.size()));
  EXPECT_GE(town.store.GetInt("Coins"), 0);
  EXPECT_NE(run.out.str().find("== the end"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EverySavedIndex, Resume, testing::Range(0, 46),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Quest" + std::to_string(info.param);
                         });

// A new game, from the logo to the ending and back at the menu, at full speed.
TEST(Autoplay, PlaysANewGameToTheEnding) {
  Town town;
  town.Open(scenes::kStartup);
  BotRun run(town);
  ASSERT_TRUE(run.Play(3600)) << run.out.str();
  ASSERT_TRUE(run.bot.finished()) << run.bot.failure();
  EXPECT_EQ(town.world.activeScene()->name(), scenes::kMenu);
  EXPECT_EQ(town.questIndex(), static_cast<int>(town.content().quests.size()));
  const std::string& text = run.out.str();
  const auto& quests = town.content().quests;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const New_QuestData& q = quests[i];
    EXPECT_NE(text.find(": " + q.questName + "\n"), std::string::npos) << q.questName;
    // Every line the story plays is in the transcript; the interior passes quests 42 to 44
    // without their town opening, and a player with coins never hears the shortage.
    const bool inTown = i < 42 || i + 1 == quests.size();
    for (const auto* list : {inTown ? &q.beforeBuyDialogues : nullptr, &q.afterBuyDialogues,
                             &q.yardDialogues, &q.innerDialogues, &q.aalHomeInnerDialogue}) {
      if (!list || !*list) continue;
      for (const Vorra_DialogueData* dialogue : **list)
        for (const DialogueDetails& line : dialogue->dialogueDetails)
          EXPECT_NE(text.find(line.dialogueText), std::string::npos)
              << "quest " << i << ": " << line.dialogueText;
    }
  }
  EXPECT_NE(text.find("[Market]"), std::string::npos);
  EXPECT_NE(text.find("[Gameplay + Home_Yard]"), std::string::npos);
  EXPECT_NE(text.find("[Gameplay + Home_Aal]"), std::string::npos);
}

// Short of the price, the bot earns at the work place's circles and then pays.
TEST(Autoplay, EarnsAtTheWorkPlaceWhenShort) {
  Town town;
  SaveAt(town, 7);
  town.store.SetInt("IsFirstTime", 1);  // no starting grant: this is a game under way
  town.store.SetInt("Coins", 0);
  town.OpenTownAt(7);
  BotRun run(town);
  while (town.questIndex() < 8 && !run.Play(1) && town.world.unscaledTime() < 900) {
  }
  ASSERT_EQ(town.questIndex(), 8) << run.out.str();
  EXPECT_GE(town.store.GetInt("Coins"), 0);
  EXPECT_NE(run.out.str().find("== quest 8"), std::string::npos);
}

// A quest the player cannot finish: the bot stops, says why and shows where it was.
TEST(Autoplay, StallsWithTheReasonAndTheLastLines) {
  const ButtonlessQuest content(6);
  Town town(content.dir.string());
  SaveAt(town, 5);
  town.OpenTownAt(5);
  autoplay::Autoplay::Settings settings = BotRun::Quick();
  settings.stallSeconds = 20;
  BotRun run(town, settings);
  ASSERT_TRUE(run.Play(600)) << run.out.str();
  EXPECT_EQ(run.bot.status(), 1);
  EXPECT_FALSE(run.bot.finished());
  const std::string& failure = run.bot.failure();
  EXPECT_NE(failure.find("autoplay stalled: nothing happened for 20 s (quest 6"), std::string::npos)
      << failure;
  EXPECT_NE(failure.find("| == quest 6: " + town.content().quests[6].questName), std::string::npos)
      << failure;
}

// The transcript tells the story: each quest by its title, each line by its speaker, the
// coins after each quest.
TEST(Autoplay, TranscriptNamesQuestsSpeakersAndCoins) {
  Town town;
  SaveAt(town, 7);
  town.OpenTownAt(7);
  BotRun run(town);
  while (town.questIndex() < 9 && !run.Play(1)) {
  }
  const std::string& text = run.out.str();
  EXPECT_NE(text.find("== quest 7: " + town.content().quests[7].questName), std::string::npos)
      << text;
  EXPECT_NE(text.find("  رجب: به! بوی چایی زغالی رو! بشین رحیم، مهمون منی."), std::string::npos)
      << text;
  const int afterTea = CoinManager::kStartingCoins - town.content().quests[7].coinRequirement;
  EXPECT_NE(text.find("   coins: " + std::to_string(afterTea) + "\n== quest 8"), std::string::npos)
      << text;
}

}  // namespace

namespace {

// A day at the market, served item by item through the menu and the cash counter, pays at
// its end and ends back in the town.
TEST(Autoplay, ServesADayAtTheMarketAndGoesBack) {
  Town town;
  SaveAt(town, 8);
  town.store.SetInt("Coins", 10);
  town.Open(scenes::kMarket);
  BotRun run(town);
  while (town.world.activeScene()->name() != scenes::kGameplay && !run.Play(1)) {
  }
  ASSERT_EQ(town.world.activeScene()->name(), scenes::kGameplay) << run.out.str();
  EXPECT_GT(town.store.GetInt("Coins"), 10);
  EXPECT_EQ(town.questIndex(), 8);
}

}  // namespace

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "autoplay/SavedGameAt.h"
#include "autoplay/ScreenPlayer.h"
#include "flow/SceneNames.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/PointerRouter.h"
#include "support/Town.h"

namespace {

using autoplay::ScreenPlayer;
using autoplay::ScreenReading;
using engine::sdl::DrawnFrame;
using engine::sdl::DrawnThing;

// The bot on a test world, seeing it through an offscreen view as the headless run does.
struct SightRun {
  explicit SightRun(Town& town) : town(town), view(town.world) {}

  // Steps until the bot stops (true) or `done` holds or `seconds` of game time pass.
  template <typename Done>
  bool Play(double seconds, Done done) {
    const double end = town.world.unscaledTime() + seconds;
    for (long frame = 0; town.world.unscaledTime() < end && !done(); ++frame) {
      if (frame % ScreenPlayer::kLookEvery == 0) view.Look(record);
      if (!bot.Drive(router, town.world.unscaledTime())) {
        std::string ignored;
        if (bot.status() == 1) view.SavePng(shot, ignored);
        return true;
      }
      town.world.Step(TestWorld::kFrame);
    }
    return false;
  }

  Town& town;
  engine::sdl::SdlSession session{true};
  engine::sdl::OffscreenView view;
  DrawnFrame record;
  std::ostringstream out;
  autoplay::Transcript transcript{out};
  std::filesystem::path shot = std::filesystem::temp_directory_path() /
                               ("town-stuck-test-" + std::to_string(getpid()) + ".png");
  ScreenPlayer bot{record, transcript, {}, shot};
  engine::sdl::PointerRouter router{town.world};
};

class FromFixedIndex : public testing::TestWithParam<int> {};

// From a game saved at each index the code treats specially, the screen alone is enough to
// get past it (and, from the haunted house on, to the ending page and the menu).
TEST_P(FromFixedIndex, TheScreenShowsTheWayOn) {
  const int index = GetParam();
  Town town;
  SaveAt(town, index);
  town.Open(scenes::kStartup);
  SightRun run(town);
  const int past = index >= 41 ? static_cast<int>(town.content().quests.size()) : index + 1;
  run.Play(1800, [&] { return town.questIndex() > past || run.bot.finished(); });
  EXPECT_EQ(run.bot.status(), 0) << run.bot.failure();
  EXPECT_TRUE(town.questIndex() > past || run.bot.finished())
      << "still at quest " << town.questIndex() << "\n"
      << run.out.str();
}

// Every index docs/QUEST_INDICES.md lists, with the epilogue's and the end of the list.
std::vector<int> FixedIndices() {
  std::vector<int> indices{0,  1,  2,  3,  4,  5,  6,  7,  8,  11, 14, 15, 16, 17, 18, 19, 20, 21,
                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 36, 37, 38, 39, 40, 41, 42};
  const content::LoadedContent loaded = content::LoadContent(ContentDir());
  if (loaded.ok()) {
    const int count = static_cast<int>(loaded.content->quests.size());
    indices.insert(indices.end(), {count - 1, count});
  }
  return indices;
}

INSTANTIATE_TEST_SUITE_P(QuestIndices, FromFixedIndex, testing::ValuesIn(FixedIndices()),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Quest" + std::to_string(info.param);
                         });

// Numbers as the screen writes them: Latin or Persian digits, with words round them.
TEST(ScreenReading, ReadsNumbersInEitherDigits) {
  const struct {
    const char* text;
    std::optional<long> value;
  } cases[] = {{"1000", 1000}, {"۲۰ سکه", 20},        {"قیمت: ۱۲۵", 125}, {"۲ از ۱۲", 2},
               {"0", 0},       {"سکه", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ScreenReading::Number(c.text), c.value) << c.text;
}

// A panel drawn over a button hides it; the button's own label, drawn after it, does not;
// what lies off the screen is not written down at all.
TEST(DrawnFrame, APanelOverAButtonHidesItAndOffScreenIsLeftOut) {
  DrawnFrame frame;
  frame.Begin(0, {0, 0, 1920, 1080});
  frame.Add({DrawnThing::Kind::Widget, "ui/button", "", {100, 100, 200, 80}, {}, 0, true});
  frame.Add({DrawnThing::Kind::Widget, "", "قبول", {110, 110, 180, 60}, {}, 0, false});
  frame.Add({DrawnThing::Kind::Picture, "buildings/home", "", {5000, 100, 200, 200}, {}, 0, false});
  ASSERT_EQ(frame.things().size(), 2u);
  EXPECT_FALSE(frame.Covered(frame.things()[0]));
  EXPECT_NE(ScreenReading(frame).Button(""), nullptr);
  frame.Add({DrawnThing::Kind::Widget, "#fill", "", {0, 0, 1920, 1080}, {}, 0, false});
  EXPECT_TRUE(frame.Covered(frame.things()[0]));
  EXPECT_EQ(ScreenReading(frame).Button(""), nullptr);
}

}  // namespace

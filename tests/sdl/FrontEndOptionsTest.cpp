/*
 * Checks how a command line becomes run options and which message a bad one earns. One test reads
 * a full valid line back field by field, while a table of argument lists, each paired with its
 * exact error text, runs through a single parameterised test. The last two tests cover help: that
 * asking for it suppresses an error, and that the scene list in the usage text agrees with the
 * scenes registered in a world built from the real content.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/CommandLine.h"
#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "support/TestWorld.h"

namespace {

TEST(FrontEndOptions, ScreenshotAfterSceneAndInputAreRead) {
  const ParsedCommandLine p =
      ParseCommandLine({"--screenshot", "out.png", "--after", "2.5", "--scene", "Menu", "--save",
                        "s.db", "--input", "taps.txt", "--verbose"});
  // An empty error means the line was accepted, so this is asserted before the options are looked
  // at.
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.mode(), RunMode::Screenshot);
  EXPECT_EQ(p.options.screenshot, "out.png");
  // Exact comparison is fine here, as 2.5 has an exact binary representation.
  EXPECT_EQ(p.options.after, 2.5);
  EXPECT_EQ(p.options.scene, "Menu");
  EXPECT_EQ(p.options.savePath, "s.db");
  EXPECT_EQ(p.options.input, "taps.txt");
  EXPECT_TRUE(p.options.verbose);
}

struct Refused {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table and
  // made of letters and digits.
  const char* name;
  std::vector<std::string> args;
  // The whole expected message, compared exactly. An empty text marks a line that must be
  // accepted, as in the CheckContentInAWindow row.
  const char* error;
};

class RefusedOptions : public testing::TestWithParam<Refused> {};

TEST_P(RefusedOptions, SayWhy) {
  EXPECT_EQ(ParseCommandLine(GetParam().args).error, std::string(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOptions,
    testing::Values(
        Refused{"ScreenshotWithoutFile", {"--screenshot"}, "--screenshot needs a PNG file path"},
        Refused{"NegativeAfter", {"--after", "-1"}, "--after needs a number of seconds"},
        Refused{"WordAfter", {"--after", "soon"}, "--after needs a number of seconds"},
        Refused{"InfiniteAfter", {"--after", "inf"}, "--after needs a number of seconds"},
        Refused{"HugeAfter",
                {"--screenshot", "x.png", "--after", "1e300"},
                "--after takes at most 600 seconds"},
        Refused{"AfterPastTheBound",
                {"--screenshot", "x.png", "--after", "600.5"},
                "--after takes at most 600 seconds"},
        Refused{"SceneWithoutName", {"--scene", "--after", "1"}, "--scene needs a scene name"},
        Refused{"AfterInAWindow", {"--after", "3"}, "--after does nothing without --screenshot"},
        Refused{"AfterHeadless",
                {"--headless", "--after", "3"},
                "--after does nothing with --headless"},
        Refused{"HeadlessScreenshot",
                {"--headless", "--screenshot", "x.png"},
                "--headless does nothing with --screenshot"},
        Refused{"FramesScreenshot",
                {"--screenshot", "x.png", "--frames", "3"},
                "--frames does nothing with --screenshot"},
        Refused{"SaveWhenChecking",
                {"--check-content", "--save", "s.db"},
                "--save does nothing with --check-content"},
        Refused{"ScreenshotWhenChecking",
                {"--check-content", "--screenshot", "x.png"},
                "--screenshot does nothing with --check-content"},
        Refused{"CheckContentInAWindow", {"--check-content", "dir"}, ""},
        Refused{"GivenTwice", {"--scene", "Menu", "--scene", "Gameplay"}, "--scene is given twice"},
        Refused{"WordSeed", {"--seed", "lucky"}, "--seed needs a whole number"},
        Refused{"NegativeSeed", {"--seed", "-3"}, "--seed needs a whole number"},
        Refused{"SeedWhenChecking",
                {"--check-content", "--seed", "1"},
                "--seed does nothing with --check-content"},
        Refused{"Unknown", {"--fast"}, "unknown option: --fast"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(FrontEndOptions, HelpWinsOverEverything) {
  // Without --help the same --after 3 is refused, as the AfterInAWindow row shows.
  const ParsedCommandLine p = ParseCommandLine({"--after", "3", "--help"});
  EXPECT_EQ(p.error, "");
  EXPECT_TRUE(p.options.help);
}

// Every scene the game registers is listed where players look for it, and nothing else.
TEST(FrontEndOptions, HelpListsTheScenesTheGameHas) {
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  // Stops here on failed content, since the content pointer is dereferenced below.
  ASSERT_TRUE(loaded.ok());
  TestWorld t;
  RegisterTownScenes(t.world, *loaded.content);
  const std::vector<std::string_view> names = TownSceneNames();
  std::vector<std::string> listed(names.begin(), names.end());
  // Only this copy is sorted, so the comparison holds only if the world returns its names in
  // ascending order.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, t.world.SceneNames());
  // Here the order shown to players counts, not the sorted one. The newline closing the sought
  // text makes an extra name after Store fail too.
  EXPECT_NE(UsageText(TownSceneNames())
                .find("Scenes: Startup Menu Gameplay Market Home_Yard Home_Inner Yard_Aal "
                      "Home_Aal Store\n"),
            std::string::npos);
}

}  // namespace

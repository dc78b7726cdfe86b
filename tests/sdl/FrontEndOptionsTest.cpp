#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(FrontEndOptions, ScreenshotAfterAndSceneAreRead) {
  const ParsedCommandLine p = ParseCommandLine(
      {"--screenshot", "out.png", "--after", "2.5", "--scene", "Menu", "--save", "s.db"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.screenshot, "out.png");
  EXPECT_DOUBLE_EQ(p.options.after, 2.5);
  EXPECT_EQ(p.options.scene, "Menu");
  EXPECT_EQ(p.options.savePath, "s.db");
}

TEST(FrontEndOptions, MissingOrBadValuesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  for (const Case& c : {Case{{"--screenshot"}, "--screenshot needs a PNG file path"},
                        Case{{"--after", "-1"}, "--after needs a number of seconds"},
                        Case{{"--after", "soon"}, "--after needs a number of seconds"},
                        Case{{"--after", "inf"}, "--after needs a number of seconds"},
                        Case{{"--scene", "--after", "1"}, "--scene needs a scene name"}})
    EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

}  // namespace

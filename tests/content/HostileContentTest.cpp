/*
 * Runs the content loader, the checker and the game's start on content that is too deep, too
 * large, unreadable or of the wrong kind, and pins the lines they print. Tests that need a damaged
 * folder change a private TempContent, load it with LoadContent and compare the diagnostics with
 * the folder's path taken off. For a fault the loader finds, one line in all is expected, so a
 * follow-on complaint fails the test too. Findings of CheckContent come along with the one about
 * the fixture's short quest list, so those tests search for their line or list both. The special
 * files need a POSIX system with mkfifo and /dev/zero.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/TownGame.h"
#include "content/ContentCheck.h"
#include "content/ContentFixture.h"
#include "content/ContentLoader.h"
#include "content/JsonTree.h"

namespace content {
namespace {

using testing::TempContent;

// Content that could take the game down gives one short line naming its file.
TEST(HostileContent, DeepNestingIsRefusedAtTheBound) {
  TempContent content;
  // Each bracket opens one level, so column 64 opens the last level allowed and column 65 the
  // first one refused, which is the place the line must name.
  content.Write("notes.json", std::string(5000, '[') + std::string(5000, ']'));
  const LoadedContent loaded = LoadContent(content.dir());
  const std::vector<std::string> lines = content.Lines(loaded.diagnostics);
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(lines[0].rfind("notes.json:1:65: /0/0/0/", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(": expected at most 64 levels of nested lists and objects, found more"),
            std::string::npos)
      << lines[0];
  // The path gains a step with each level, so a line that grew with all 5000 levels would be far
  // past this length.
  EXPECT_LT(lines[0].size(), 300u);
}

TEST(HostileContent, NestingUpToTheBoundIsRead) {
  TempContent content;
  // The object is one level and the lists are 63 more, 64 in all, so the reader accepts the file
  // and the complaint is about the field's type instead. The first list opens at column 15, the
  // second, which is /noteTexts/0, at column 16. That value is 62 opening and 62 closing brackets
  // long, and the line shows its first 40 characters.
  content.Write("notes.json",
                "{\"noteTexts\": " + std::string(63, '[') + std::string(63, ']') + "}");
  const LoadedContent loaded = LoadContent(content.dir());
  const std::vector<std::string> lines = content.Lines(loaded.diagnostics);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "notes.json:1:16: /noteTexts/0: expected text, found " + std::string(40, '[') + "...");
}

// Places stay right on a long line read value by value (columns count letters, not bytes), and
// a field met a third time is reported once, against its first place.
TEST(HostileContent, EachRepeatOfAFieldOnOneLineIsOneLineWithItsColumn) {
  Diagnostics out;
  ParseJson("{\"a\": \"\u0628\u0628\", \"a\": 1,\n \"b\": [], \"a\": 2, \"b\": 3}", "x.json", out);
  std::vector<std::string> lines;
  for (const Diagnostic& d : out) lines.push_back(d.ToString());
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "x.json:1:13: /a: expected each field once, found \"a\" again (first at line 1)",
                "x.json:2:11: /a: expected each field once, found \"a\" again (first at line 1)",
                "x.json:2:19: /b: expected each field once, found \"b\" again (first at line 2)"}));
}

TEST(HostileContent, AFolderInPlaceOfAFileIsOneLine) {
  for (const char* file : {"quests.json", "characters.json", "dialogues/story.json"}) {
    TempContent content;
    content.Remove(file);
    // The file has to be gone first, because a folder cannot be created under a name that is
    // taken.
    std::filesystem::create_directory(content.dir() / file);
    const LoadedContent loaded = LoadContent(content.dir());
    EXPECT_EQ(content.Lines(loaded.diagnostics),
              std::vector<std::string>{std::string(file) + ": expected a file, found a folder"});
  }
}

// Files that cannot be read at all, each named in one line.
TEST(HostileContent, AnUnreadableFileIsOneLine) {
  struct Case {
    const char* file;
    // Gets the full path after whatever stood there has been removed, so a case that does nothing
    // tests a missing file or folder. A failed ASSERT inside it leaves only the lambda; the load
    // after it still runs.
    std::function<void(const std::filesystem::path&)> make;
    std::string expected;
  };
  namespace fs = std::filesystem;
  const std::vector<Case> cases = {
      {"notes.json", [](const fs::path&) {}, "notes.json: expected a readable file, found none"},
      {"notes.json", [](const fs::path& at) { fs::create_symlink(at, at); },
       "notes.json: expected a readable file, found a loop of symbolic links"},
      {"notes.json",
       [](const fs::path& at) {
         // Two links that point at each other, notes.json to notes.json.b and back, where the case
         // before has one link pointing at itself.
         fs::create_symlink(at.string() + ".b", at);
         fs::create_symlink(at, at.string() + ".b");
       },
       "notes.json: expected a readable file, found a loop of symbolic links"},
      {"dialogues", [](const fs::path& at) { std::ofstream(at) << "{}"; },
       "dialogues: expected a folder of .json files, found a file"},
      {"scenes", [](const fs::path&) {}, "scenes: expected a folder of .json files, found none"},
      // Neither waited on nor read to its end.
      {"quests.json", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       "quests.json: expected a regular file, found a FIFO"},
      {"dialogues/story.json", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       "dialogues/story.json: expected a regular file, found a FIFO"},
      {"notes.json", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "notes.json: expected a regular file, found a device"},
      {"quests.json",
       [](const fs::path& at) {
         // The unnamed stream creates an empty file and closes it at once, since resize_file needs
         // a file that exists. The braces matter: with parentheses the line would declare a
         // variable called "at". The file then claims 1 GiB, 64 times the 16 MiB limit.
         std::ofstream{at};
         fs::resize_file(at, 1u << 30);
       },
       "quests.json: expected a file of at most 16 MiB, found 1 GiB"},
  };
  for (const Case& c : cases) {
    TempContent content;
    // Some cases name a whole folder, which a plain remove would refuse while it has files in it.
    std::filesystem::remove_all(content.dir() / c.file);
    c.make(content.dir() / c.file);
    const LoadedContent loaded = LoadContent(content.dir());
    // With the dialogues folder gone, the fixture's quests point at ids that no longer exist. The
    // list must still hold the one line, so missing targets are not reported on top of the cause.
    EXPECT_EQ(content.Lines(loaded.diagnostics), std::vector<std::string>{c.expected}) << c.file;
  }
}

TEST(HostileContent, AMissingContentFolderIsOneLine) {
  const LoadedContent loaded = LoadContent("/nonexistent/town-content");
  ASSERT_EQ(loaded.diagnostics.size(), 1u);
  // There is no TempContent here to take a folder off the name, so the line is compared with its
  // full path.
  EXPECT_EQ(loaded.diagnostics[0].ToString(),
            "/nonexistent/town-content: expected a content folder, found none");
}

TEST(HostileContent, AHugeUnknownKeyIsCutAndNotCompared) {
  TempContent content;
  // About a million letters. The line may hold only a cut of them: the path is "/" and 159
  // letters, the value found a quote and 39 letters, so 160 and 40 characters before the dots. No
  // "did you mean" follows the key.
  const std::string key(1 << 20, 'k');
  content.Write("notes.json", "{\"noteTexts\": [], \"" + key + "\": 1}");
  const LoadedContent loaded = LoadContent(content.dir());
  const std::vector<std::string> lines = content.Lines(loaded.diagnostics);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "notes.json:1:19: /" + std::string(159, 'k') +
                          "...: expected a known field, found \"" + std::string(39, 'k') + "...");
}

TEST(HostileContent, TheGameRefusesContentTheCheckerRefuses) {
  TempContent content;
  std::ostringstream checked;
  // The unchanged fixture is enough: it loads without errors, but the checker refuses it for
  // having 5 quests where 44 are expected.
  ASSERT_EQ(RunContentCheck(content.dir(), checked), 1);
  const std::filesystem::path save = content.dir() / "save.db";
  std::string error;
  EXPECT_EQ(
      TownGame::Create({content.dir(), save, nullptr, std::nullopt, false, std::nullopt, 1}, error),
      nullptr);
  EXPECT_EQ(checked.str().rfind(error, 0), 0u) << error;  // the checker's lines, then its total
  // An empty error would also pass as the start of the checker's output, so the text itself is
  // looked for as well.
  EXPECT_NE(error.find("expected at least 44 quests"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(save)) << "nothing may be saved for refused content";
}

// The checker asks the decoder about every picture of the art folder, and refuses each one
// it cannot decode.
TEST(HostileContent, APictureThatCannotBeDecodedIsRefused) {
  TempContent content;
  // The tag gives a size of 4 by 4, within the limits, so the refusal has to come from the
  // decoder.
  content.Write("art/zz_broken.svg", "<svg width=\"4\" height=\"4\">garbage");
  std::vector<std::string> asked;
  CheckTools tools;
  // An empty answer means the picture decodes. The names are noted to show that the checker asks
  // about the fixture's own pictures too, not just the broken one.
  tools.pictureProblem = [&](const std::filesystem::path& file) {
    asked.push_back(file.filename().string());
    return file.filename() == "zz_broken.svg" ? "Unsupported image format" : "";
  };
  const std::vector<std::string> lines =
      content.Lines(CheckContent(LoadContent(content.dir()), tools));
  EXPECT_NE(std::find(asked.begin(), asked.end(), "zz_broken.svg"), asked.end());
  EXPECT_GT(asked.size(), 1u) << "every picture is decoded";
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "art/zz_broken.svg: expected a picture that can be decoded, found: "
                      "Unsupported image format"),
            lines.end())
      << ::testing::PrintToString(lines);
}

// What can be told from a picture's first bytes is refused without the decoder, so the game's
// start, which decodes nothing, refuses it as the checker does.
TEST(HostileContent, APictureThatCannotBeShownIsRefusedWithoutDecoding) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"empty", [](const fs::path& at) { std::ofstream{at}; },
       "expected a PNG or SVG picture, found neither"},
      {"huge declared size",
       [](const fs::path& at) { std::ofstream(at) << "<svg width=\"1e8\" height=\"1e8\"/>"; },
       "expected a picture of 1 to 8192 pixels a side, found 100000000x100000000"},
      {"1 GiB",
       [](const fs::path& at) {
         // The stream is a temporary, closed at the end of this statement, so the tag is on disk
         // before the file is stretched. Its size is a valid 4 by 4, which leaves the file's
         // length as the reason to refuse it.
         std::ofstream(at) << "<svg width=\"4\" height=\"4\"/>";
         fs::resize_file(at, 1u << 30);  // sparse: nothing is written
       },
       "expected a file of at most 32 MiB, found 1 GiB"},
      {"FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       "expected a regular file, found a FIFO"},
      {"link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "expected a regular file, found a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempContent content;
    // Removing a file that is not there is no error, while creating a link or a FIFO over an
    // existing one would fail.
    fs::remove(content.dir() / "art/zz.svg");
    c.make(content.dir() / "art/zz.svg");
    // No tools are passed, so there is no decoder to ask and the findings rest on the file alone.
    const Diagnostics found = CheckContent(LoadContent(content.dir()));
    const std::vector<std::string> lines = content.Lines(found);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "art/zz.svg: " + c.expected), lines.end())
        << ::testing::PrintToString(lines);
  }
}

// With the front end's fitting at hand, a line that does not show whole in the dialogue box,
// a quest's text in the purchase panel or a note on its page, at any of the player's text
// sizes, is a warning naming the sizes it is cut at.
TEST(HostileContent, ALineThatDoesNotShowWholeAtSomeTextSizeIsAWarning) {
  TempContent content;
  // The four short texts serve as keys for the fitting below, which answers differently for each.
  // ordered_json keeps the fields in their order, which the line numbers expected below rely on.
  content.Patch("dialogues/story.json", [](nlohmann::ordered_json& d) {
    d["talk"][0]["dialogueText"] = "long";
    d["talk"][1]["dialogueText"] = "large";
  });
  content.Patch("quests.json", [](nlohmann::ordered_json& q) { q[1]["questInfoPanel"] = "wide"; });
  content.Patch("notes.json", [](nlohmann::ordered_json& n) { n["noteTexts"][1] = "page"; });
  CheckTools tools;
  // Judges by the box it is given, so the sizes in each warning show which box was passed at which
  // text size. "large" fits while the font is under 1.2 times the base and is cut at size 3 alone;
  // "wide" needs 1.1 times the base width and is cut at sizes 2 and 3. Any other text fits, which
  // keeps the rest of the fixture quiet.
  tools.textFits = [](std::string_view text, const TextBox& box) {
    if (text == "long") return box.width != kDialogueLineBox.width;
    if (text == "large") return box.fontSize < kDialogueLineBox.fontSize * 1.2f;
    if (text == "wide") return box.width < kQuestInfoBox.width * 1.1f;
    if (text == "page") return box.height != kNoteTextBox.height;
    return true;
  };
  // The whole list is compared, so the order counts as well: the quest count first, then dialogue
  // lines, quest texts and notes.
  EXPECT_EQ(
      content.Lines(CheckContent(LoadContent(content.dir()), tools)),
      (std::vector<std::string>{
          "quests.json:1:1: /: expected at least 44 quests (indices 0 to 42, then one per "
          "interior waypoint: 1), found 5",
          "dialogues/story.json:23:23: warning: /talk/0/dialogueText: expected a line that "
          "shows whole in the dialogue box, found 4 letters (the rest is cut at text size 1 of "
          "3)",
          "dialogues/story.json:28:23: warning: /talk/1/dialogueText: expected a line that "
          "shows whole in the dialogue box, found 5 letters (the rest is cut at text size 3 of "
          "3)",
          "quests.json:21:23: warning: /1/questInfoPanel: expected a text that shows whole in "
          "the purchase panel, found 4 letters (the rest is cut at text size 2, 3 of 3)",
          "notes.json:4:5: warning: /noteTexts/1: expected a note that shows whole on the "
          "note's page, found 4 letters (the rest is cut at text size 1 of 3)"}));
}

}  // namespace
}  // namespace content

/*
 * Builds a temporary content folder for tests: a copy of ContentDir() with a generated quests.json
 * and one added dialogue file. Quests name their dialogues by key, so fixture_talk and
 * fixture_home must match between Quest and the dialogue file.
 */
#include "flow/FixtureStory.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestWorld.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kQuests = 43;  // 0 to 42, the ending

json Line(const std::string& text) {
  return {
      {"character", "Rahim"}, {"direction", "Left"}, {"faceState", "Idle"}, {"dialogueText", text}};
}

json Quest(int i) {
  // Quests stand 9 apart, from x = 12 for quest 0 to x = 390 for quest 42.
  const float x = 12.0f + 9.0f * i;
  json q = {{"index", i},
            {"questActivateButton", i == 0 || i == 42 ? "None" : "Speak"},
            {"questName", "پرده " + std::to_string(i)},
            {"questInfoPanel", "؟"},
            {"coinRequirement", 0},
            {"coinAfter_ADS", 0},
            {"questSprite", "quests/default"},
            {"questPos", {x, 0, 11}},
            {"questSpawnPoint", {x - 4, 0, 11}},
            {"questSpawnPoint_playerRotation", {0, 0, 0, 1}},
            {"questRotation", {0, 0, 0}}};
  if (i == 0 || i == 42) return q;
  q["beforeBuyDialogues"] = {"fixture_talk"};
  // Quest 11 has only the yard, 12 only the inner part, and 15 both; the rest are plain dialogue.
  const bool yard = i == 11 || i == 15, inner = i == 12 || i == 15;
  if (!yard && !inner) {
    q["isOnlyDialogue"] = true;
    return q;
  }
  q["questActivateButton"] = "Enter";
  if (yard) q["isAtHome_Yard"] = true;
  if (yard) q["yardDialogues"] = {"fixture_home"};
  if (inner) q["isAtHome_Inner"] = true;
  if (inner) q["innerDialogues"] = {"fixture_home"};
  return q;
}

void Write(const fs::path& file, const json& value) {
  std::ofstream(file) << value.dump(2);
}

// Removes the folder when the test program ends.
struct Folder {
  fs::path path;
  ~Folder() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // inside a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

fs::path WriteFixtureStory() {
  // Static, so the folder lasts until the process ends; the process id keeps parallel test runs
  // apart.
  static const Folder folder{fs::temp_directory_path() /
                             ("town-fixture-story-" + std::to_string(getpid()))};
  const fs::path& dir = folder.path;
  // A repeated call rebuilds the same path from scratch, dropping changes made since.
  fs::remove_all(dir);
  fs::copy(ContentDir(), dir, fs::copy_options::recursive);
  json quests = json::array();
  for (int i = 0; i < kQuests; ++i) quests.push_back(Quest(i));
  Write(dir / "quests.json", quests);
  // The dialogues folder has to come with the copied content, as an ofstream creates no
  // directories.
  Write(dir / "dialogues" / "fixture.json",
        {{"fixture_talk", {Line("سلام!"), Line("برویم.")}}, {"fixture_home", {Line("خانه.")}}});
  return dir;
}

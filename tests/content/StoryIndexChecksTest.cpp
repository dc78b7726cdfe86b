/*
 * Plants one fault at a time in a particular quest or town object and checks that the finding
 * names the place and the rule that was broken. Each case gets its own temporary copy, edited
 * through Quests or Town, then loaded and checked afresh. Unlike a test that compares findings
 * before and after, this one looks only at the result, which works because the story has no
 * findings to begin with. The cases depend on the story's quest numbers, so moving a quest means
 * revisiting them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/ContentCheck.h"
#include "content/ContentFixture.h"

// The checks of the quests the town's code treats by index, on a copy of the shipped story
// (which passes the check untouched) with one fault written in.
namespace content {
namespace {

using Json = nlohmann::ordered_json;
using testing::TempContent;

// Without the variable it falls back to "content" relative to the working directory, so where the
// tests are started then matters.
std::filesystem::path ShippedDir() {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  return dir ? dir : "content";
}

// Cuts the line and column but keeps the rest, a "warning: " mark included. The second search
// starts at the first colon, so colons later in the message are left alone. A line without a colon
// and space would make substr throw.
std::string WithoutPlace(std::string line) {
  auto first = line.find(':');
  auto space = line.find(": ", first);
  return line.substr(0, first) + line.substr(space);
}

struct IndexFault {
  const char* name;
  // Table entries take their argument as auto&, which becomes const TempContent& through this
  // signature; the edits go to files, not to the object.
  std::function<void(const TempContent&)> make;
  std::string expected;  // without line and column
};

// Hands over the quest array itself, so q[n] is a quest's zero-based position in the list.
void Quests(const TempContent& c, std::function<void(Json&)> change) {
  c.Patch("quests.json", change);
}

// Narrows the town's file down to its objects, so a case can address one by name. The change works
// on a reference into the document, which is how it reaches the file Patch writes.
void Town(const TempContent& c, std::function<void(Json&)> change) {
  c.Patch("scenes/gameplay.json", [&](Json& scene) { change(scene["objects"]); });
}

class StoryIndexChecks : public ::testing::TestWithParam<IndexFault> {};

TEST_P(StoryIndexChecks, ReportTheFault) {
  // A new copy for each case keeps one planted fault from leaking into the next.
  TempContent content(ShippedDir());
  GetParam().make(content);
  std::vector<std::string> found;
  for (const std::string& line : content.Lines(CheckContent(LoadContent(content.dir()))))
    found.push_back(WithoutPlace(line));
  // Other findings may appear beside the expected one, since a single edit can break several
  // rules; on failure the whole list is printed.
  EXPECT_NE(std::find(found.begin(), found.end(), GetParam().expected), found.end())
      << ::testing::PrintToString(found);
}

// Some cases set a value and others erase one. An erased flag is reported as false, as in the case
// for quest 23, so leaving a flag out and writing false read alike. Several limits are checked
// just with a number beyond them, such as a price of 1500 against 1000 starting coins.
INSTANTIATE_TEST_SUITE_P(
    Table, StoryIndexChecks,
    ::testing::Values(
        IndexFault{
            "OpeningQuestWithAButton",
            [](auto& c) { Quests(c, [](Json& q) { q[0]["questActivateButton"] = "Speak"; }); },
            "quests.json: /0/questActivateButton: expected None, found Speak (a new game "
            "plays the opening dialogue instead)"},
        IndexFault{"NoOpeningDialogue",
                   [](auto& c) {
                     // Once the key is gone it has no place of its own, so the finding points at
                     // the object that should hold it.
                     Town(c, [](Json& o) {
                       o["dialogueManager"]["dialogues"].erase("firstDialogue");
                     });
                   },
                   "scenes/gameplay.json: /objects/dialogueManager: expected the opening dialogue "
                   "as dialogues/firstDialogue, found none"},
        IndexFault{"FirstPurchaseDearerThanTheStartingCoins",
                   [](auto& c) { Quests(c, [](Json& q) { q[1]["coinRequirement"] = 1500; }); },
                   "quests.json: /1/coinRequirement: expected at most 1000, found 1500 (the first "
                   "purchase is paid from the starting coins)"},
        IndexFault{"FirstPurchaseOnlyTalks",
                   [](auto& c) { Quests(c, [](Json& q) { q[1]["isOnlyDialogue"] = true; }); },
                   "quests.json: /1/isOnlyDialogue: expected false, found true (the purchase "
                   "tutorial follows the opening dialogue of quest 1)"},
        IndexFault{"GraveTriggerWithoutAWalk",
                   [](auto& c) {
                     // Removes only the walk's target and keeps the trigger, because quest 2 is
                     // completed by the work place and its trigger merely has to lead there.
                     Town(c, [](Json& o) {
                       o["dialogueTrigger_grave"]["vectors"].erase("targetPoint");
                     });
                   },
                   "scenes/gameplay.json: /objects/dialogueTrigger_grave: expected a walk-to "
                   "trigger (vectors/targetPoint) for quest 2, found none (the work place's refill "
                   "completes quest 2, not its trigger)"},
        IndexFault{
            "WorkQuestWithAButton",
            [](auto& c) { Quests(c, [](Json& q) { q[3]["questActivateButton"] = "Speak"; }); },
            "quests.json: /3/questActivateButton: expected None, found Speak (the work "
            "place's third emptied circle completes quest 3)"},
        IndexFault{"MoreTriggerQuestsThanTriggers",
                   [](auto& c) { Quests(c, [](Json& q) { q[30]["isDialogueTrigger"] = true; }); },
                   "quests.json: /30/isDialogueTrigger: expected a dialogue trigger in the town "
                   "(number 3), found 2 trigger(s) (the triggers are taken in the order of the "
                   "town's file)"},
        IndexFault{"ReplayedQuestIsATrigger",
                   [](auto& c) { Quests(c, [](Json& q) { q[33]["isDialogueTrigger"] = true; }); },
                   "quests.json: /33/isDialogueTrigger: expected false, found true (a game saved "
                   "at 34 to 36 resumes at 32, after this trigger's turn)"},
        IndexFault{"FirstCutWithItsCaption",
                   [](auto& c) { Quests(c, [](Json& q) { q[7]["isAfterWhileAppear"] = true; }); },
                   "quests.json: /7/isAfterWhileAppear: expected false, found true (quest 7's cut "
                   "clears the earlier characters)"},
        IndexFault{"RezaWithoutACut",
                   [](auto& c) { Quests(c, [](Json& q) { q[23].erase("isBlackPageAppear"); }); },
                   "quests.json: /23: expected true as isBlackPageAppear, found false (Reza "
                   "appears during quest 23's cut)"},
        IndexFault{"SilentWalkingMonologue",
                   [](auto& c) { Quests(c, [](Json& q) { q[21].erase("yardDialogues"); }); },
                   "quests.json: /21: expected lines as yardDialogues, found none (the quest "
                   "starts with Rahim thinking aloud: its yardDialogues)"},
        IndexFault{"PropQuestWithoutItsProp",
                   [](auto& c) { Quests(c, [](Json& q) { q[27].erase("spawnObj"); }); },
                   "quests.json: /27: expected a prop as spawnObj, found none (quests 15-19 and "
                   "26-30 place one at objPos)"},
        IndexFault{"PropThatIsNeverPlaced",
                   [](auto& c) { Quests(c, [](Json& q) { q[5]["spawnObj"] = "knife"; }); },
                   "quests.json: warning: /5/spawnObj: expected no prop, found one (only quests "
                   "15-19 and 26-30 place their prop)"},
        IndexFault{"HannaLeftFarBehind",
                   [](auto& c) {
                     // Moves quest 35 so far along the first axis that it lies 199 from quest 32's
                     // characters, well past the limit of 60.
                     Quests(c, [](Json& q) { q[35]["questPos"] = Json::array({300, 0, 8}); });
                   },
                   "quests.json: /35/questPos: expected a place within 60 of quest 32's "
                   "characters, found 199 away (they are removed before quest 36 walks Hanna off)"},
        IndexFault{"MovingLinePastRajabsGroup",
                   [](auto& c) {
                     // Entry 6 is the dialogue's seventh line, and it must remain the second
                     // moving line for this case to hold. Indices 0 and 1 are accepted for that
                     // line, so 2 is the first one too high. The edit is in a dialogue file, yet
                     // the finding belongs to quest 36's movePoints.
                     c.Patch("dialogues/act3_the_night.json",
                             [](Json& d) { d["q36_before"][6]["whichOneMovingIndex"] = 2; });
                   },
                   "quests.json: /36/movePoints: expected moving line 2 to pick an entry below 2, "
                   "found whichOneMovingIndex 2 (the line would stay a plain line)"},
        IndexFault{"ReturnDialogueThatNeverPlays",
                   [](auto& c) {
                     // Borrows a dialogue the story already has, so the name resolves and only its
                     // use in this quest is at fault.
                     Quests(c,
                            [](Json& q) { q[11]["backToGameplayFromAnyHome"] = {"q11_before"}; });
                   },
                   "quests.json: warning: /11/backToGameplayFromAnyHome: expected no lines, found "
                   "some (the town reloads before the return dialogue would start)"},
        IndexFault{"NightVisitThatOnlyTalks",
                   [](auto& c) { Quests(c, [](Json& q) { q[41]["isOnlyDialogue"] = true; }); },
                   "quests.json: /41/isOnlyDialogue: expected false, found true (quest 41 takes "
                   "the lantern into the yard at night)"},
        IndexFault{"WaypointWithoutDialogue",
                   [](auto& c) { Quests(c, [](Json& q) { q[44].erase("afterBuyDialogues"); }); },
                   "quests.json: /44: expected lines as afterBuyDialogues, found none (the "
                   "interior's waypoint 2 plays it)"},
        IndexFault{"QuestAfterTheEpilogue",
                   [](auto& c) {
                     Quests(c, [](Json& q) {
                       // Copying the last quest gives an entry that is valid in itself. The story
                       // has 46 quests, numbered 0 to 45, so the copy lands at index 46 and makes
                       // 47.
                       Json more = q.back();
                       // Drops the number of the quest it was copied from, which would not fit the
                       // new position.
                       more.erase("index");
                       q.push_back(more);
                     });
                   },
                   "quests.json: /46: expected the list to end after quest 45 (the interior leaves "
                   "the game there and its completion ends the story), found 47 quests"}),
    [](const ::testing::TestParamInfo<IndexFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content

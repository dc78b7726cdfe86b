/*
 * Breaks one thing at a time in a small set of content files and expects the content check to
 * report that fault in its exact words. Each row of the table pairs a change to the files with the
 * line it must cause, and the parameterized test runs the check before and after the change. The
 * helpers at the top build the changes that several rows share or that need some computation. The
 * last three tests cover the untouched fixture, the exit code of the command and the case where
 * loading itself fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "content/ContentCheck.h"
#include "content/ContentFixture.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;
using testing::TempContent;

// The fixture is five quests long, so every run also reports that; a case passes when its
// own finding is among the lines, and the untouched fixture does not show it.
const char* kShortList =
    "quests.json:1:1: /: expected at least 44 quests (indices 0 to 42, then one per interior "
    "waypoint: 1), found 5";

// Loads and checks from disk on each call, so a file changed between two calls shows up in the
// second result. The list holds the story findings, not just those of the loader.
std::vector<std::string> Findings(const TempContent& content) {
  return content.Lines(CheckContent(LoadContent(content.dir())));
}

// Pads the quest list to `count` with copies of the last quest, without its index.
void PadQuests(Json& quests, std::size_t count) {
  // A copy, so the growing list cannot change it. The list must not be empty, since back() has
  // nothing to return then. A list that already has `count` quests stays as it is.
  Json filler = quests.back();
  filler.erase("index");
  while (quests.size() < count) quests.push_back(filler);
}

// A market scene with these numbers and one customer.
std::function<void(const TempContent&)> Market(double day, int minOrder, int maxOrder) {
  // Captures by value, because the returned function runs long after Market has returned.
  return [=](const TempContent& c) {
    // A braced list whose entries are pairs starting with a string becomes a JSON object. The
    // customer needs Json::object(), since empty braces would give null.
    Json market = {
        {"objects",
         {{"core", {{"numbers", {{"m_gameTime", day}}}}},
          {"customers", {{"numbers", {{"m_minOrder", minOrder}, {"m_maxOrder", maxOrder}}}}},
          {"customer_1", Json::object()}}}};
    c.Write("scenes/market.json", market.dump());
  };
}

// Changes one field of the first item in the first category. The function keeps only the pointer
// to `field`, so callers must pass text that outlives it, such as a literal.
std::function<void(const TempContent&)> MenuItem(const char* field, long long value) {
  return [=](const TempContent& c) {
    c.Patch("menu.json", [&](Json& m) { m["categories"][0]["m_items"][0][field] = value; });
  };
}

// Changes note_2 only and leaves note_1 with id 1. That makes 1 a duplicate, while 999 and -1 fall
// outside the range 1 to 2 given by the two note texts.
std::function<void(const TempContent&)> NoteId(int id) {
  return [=](const TempContent& c) {
    c.Patch("scenes/gameplay.json",
            [&](Json& scene) { scene["objects"]["note_2"]["numbers"]["noteID"] = id; });
  };
}

// One table row: a change to the content and the line it must cause. The name ends up in the test
// name, so it must be unique and hold only letters, digits and underscores.
struct StoryFault {
  const char* name;
  // Takes the content as const because a fault changes files on disk, not the object.
  std::function<void(const TempContent&)> make;
  std::string expected;  // without line and column, which depend on the rewritten layout
};

// Cuts from the first colon up to the first colon that a space follows: "quests.json:1:1: /:
// expected" becomes "quests.json: /: expected". A line without a position comes back unchanged, as
// both searches stop at the same colon. A line with no colon and space would make substr throw.
std::string WithoutPlace(std::string line) {
  auto first = line.find(':');
  auto space = line.find(": ", first);
  return line.substr(0, first) + line.substr(space);
}

// `words` Persian words of four letters, each after a space: five letters a word.
std::string LongLine(int words) {
  std::string line;
  // In UTF-8 one round adds nine bytes but five letters, the space included. 100000 words
  // therefore make 900000 bytes and 500000 letters, and the finding in the AbsurdLine row must
  // name the letters.
  for (int i = 0; i < words; ++i) line += " سلام";
  return line;
}

// Empty, as the state of a run lives in the test body; it only ties the table to the test.
class StoryChecks : public ::testing::TestWithParam<StoryFault> {};

TEST_P(StoryChecks, ReportTheFault) {
  TempContent content;
  // Has to be taken before the fault is made. It is the proof that the expected line comes from
  // the change and was not there already.
  std::vector<std::string> before = Findings(content);
  GetParam().make(content);
  std::vector<std::string> after;
  for (const std::string& line : Findings(content)) after.push_back(WithoutPlace(line));
  // Looks for the line among the others instead of comparing whole lists, since a fault may cause
  // further findings. On failure the full list is printed, which shows how the wording differs.
  EXPECT_NE(std::find(after.begin(), after.end(), GetParam().expected), after.end())
      << ::testing::PrintToString(after);
  // Strips the position here as well. With it left in, a line would not equal the expected text
  // and this check could not fail.
  for (const std::string& line : before) EXPECT_NE(WithoutPlace(line), GetParam().expected);
}

// Shortens the many rows that change quests.json. Indices in `change` count from 0, as in the
// paths of the findings.
void Quests(const TempContent& c, std::function<void(Json&)> change) {
  c.Patch("quests.json", change);
}

// The rows are built when the tests are registered, but their functions run inside the test, each
// on its own content. To add a row, copy the message word for word and leave out line and column;
// a warning keeps its "warning: " after the file name.
INSTANTIATE_TEST_SUITE_P(
    Table, StoryChecks,
    ::testing::Values(
        StoryFault{"ListShorterThanFixedIndices",
                   [](const TempContent& c) {
                     // A second interior waypoint raises the required length from 43 + 1 = 44 to
                     // 43 + 2 = 45. The changed number sets this line apart from the one the
                     // untouched fixture gives.
                     c.Patch("scenes/home_aal.json", [](Json& scene) {
                       scene["objects"]["aalHome"]["points"]["waypoints"].push_back({2, 0, 0});
                     });
                   },
                   "quests.json: /: expected at least 45 quests (indices 0 to 42, then one per "
                   "interior waypoint: 2), found 5"},
        StoryFault{"OpeningQuestIsDialogueTrigger",
                   [](const TempContent& c) {
                     Quests(c, [](Json& q) { q[1]["isDialogueTrigger"] = true; });
                   },
                   "quests.json: /1/isDialogueTrigger: expected false (quests 0 and 1 are set up "
                   "by the opening), found true"},
        StoryFault{"SpawnListsDiffer",
                   [](const TempContent& c) {
                     // Lengthens only the middle one of three lists that held one entry each,
                     // hence 1, 2, 1.
                     Quests(c, [](Json& q) { q[2]["spawnPoints"].push_back({1, 2, 3}); });
                   },
                   "quests.json: warning: /2: expected spawnCharacters, spawnPoints and "
                   "rotationSpawnPoints of one length, found 1, 2, 1 (the extra points are "
                   "unused)"},
        StoryFault{"SpawnRotationsMissing",
                   [](const TempContent& c) {
                     // Removes the key instead of emptying the list, so the finding says "absent"
                     // and not 0.
                     Quests(c, [](Json& q) { q[2].erase("rotationSpawnPoints"); });
                   },
                   "quests.json: warning: /2: expected spawnCharacters, spawnPoints and "
                   "rotationSpawnPoints of one length, found 1, 1, absent (no character is "
                   "created)"},
        StoryFault{"BetweenListsDiffer",
                   [](const TempContent& c) {
                     // Here the list stays but is empty, so it counts as 0 against three lists of
                     // one entry.
                     Quests(c, [](Json& q) { q[3]["charactersBetweenGoPoint"] = Json::array(); });
                   },
                   "quests.json: warning: /3: expected the four charactersBetween... lists of "
                   "one length, found 1, 1, 1, 0 (the characters are skipped)"},
        StoryFault{"ConversationOnlyQuestNeverReachesItsScene",
                   [](const TempContent& c) {
                     Quests(c, [](Json& q) {
                       // Both flags are needed: the warning is about a dialogue-only quest that
                       // also visits a side scene.
                       q[2]["isOnlyDialogue"] = true;
                       q[2]["isAtHome_Yard"] = true;
                     });
                   },
                   "quests.json: warning: /2/isOnlyDialogue: expected false on a quest that "
                   "visits a side scene (the quest ends with its opening dialogue and the scene "
                   "never opens), found true"},
        StoryFault{"ThreeMovingLinesInQuest36",
                   [](const TempContent& c) {
                     Quests(c, [](Json& q) {
                       // The fixture has five quests, so the list is first padded to 37 to give
                       // index 36 a real quest.
                       PadQuests(q, 37);
                       // The two strings form an array and not a key with its value. "grave" is
                       // named twice here and once after buying, and the count must reach 2 + 1 =
                       // 3, so a repeated dialogue counts again.
                       q[36]["beforeBuyDialogues"] = {"grave", "grave"};
                       q[36]["afterBuyDialogues"] = {"grave"};
                     });
                   },
                   "quests.json: /36: expected at most two moving lines in the dialogues of quest "
                   "36 (the first moves one of Hanna's group, the second one of Rajab's), found "
                   "3"},
        StoryFault{"MissingVoiceClip",
                   [](const TempContent& c) { c.Remove("audio/voice/line.wav"); },
                   "dialogues/buy.json: /buy_before/0/dialogueClip: expected the audio clip "
                   "audio/voice/line.wav (or .ogg), found none"},
        StoryFault{"MissingPortrait",
                   [](const TempContent& c) { c.Remove("portraits/khaleHana_SkeletonData.json"); },
                   "dialogues/story.json: /grave/0/character: expected the portrait "
                   "portraits/khaleHana_SkeletonData.json, found none"},
        StoryFault{
            "UndecodableVoiceClip",
            [](const TempContent& c) { c.Write("audio/voice/line.wav", "RIFF....WAVEjunk"); },
            "dialogues/buy.json: /buy_before/0/dialogueClip: expected an audio clip that "
            "can be decoded, found audio/voice/line.wav (not a WAV or Ogg Vorbis file)"},
        StoryFault{"PortraitPictureMissing",
                   [](const TempContent& c) {
                     // Only the blink picture is missing; the main picture exists in the fixture
                     // under that name. The row shows that blink is looked up as well as picture.
                     c.Write("portraits/rahim_SkeletonData.json",
                             R"({"picture": "portraits/rahim_SkeletonData", "animations": [)"
                             R"({"name": "idle-adi", "picture": "portraits/rahim_SkeletonData",)"
                             R"( "blink": "portraits/rahim_shut"}]})");
                   },
                   "portraits/rahim_SkeletonData.json: /animations/0/blink: expected the picture "
                   "art/portraits/rahim_shut.png (or .svg), found none"},
        StoryFault{"PortraitWithoutAnExpression",
                   [](const TempContent& c) {
                     // Offers just "idle-adi", so the first expression found missing is a
                     // different one. The finding concerns the whole portrait and carries no path
                     // inside the file.
                     c.Write("portraits/rahim_SkeletonData.json",
                             R"({"animations": [{"name": "idle-adi", "picture": )"
                             R"("portraits/rahim_SkeletonData"}]})");
                   },
                   "portraits/rahim_SkeletonData.json: warning: expected the expression "
                   "\"1-idle-khande\", found none"},
        StoryFault{"LanternFaceOnAnotherSpeaker",
                   [](const TempContent& c) {
                     // Gives a face with the rajab_ prefix to a speaker outside the two lantern
                     // carriers. The next row tests the opposite mix, a lantern carrier with a
                     // plain face.
                     c.Patch("dialogues/story.json",
                             [](Json& d) { d["grave"][0]["faceState"] = "rajab_Khoshhal"; });
                   },
                   "dialogues/story.json: /grave/0/faceState: expected a face of KhaleHanna "
                   "(Idle, Asabani, Narahat, Khoshhal, Tajob, Tars), found \"rajab_Khoshhal\" "
                   "(a lantern-lit face, for Rahim_Fanoos and Rajab_Fanoos)"},
        StoryFault{"LanternCarrierWithoutHisLantern",
                   [](const TempContent& c) {
                     c.Patch("dialogues/story.json", [](Json& d) {
                       // Both fields are set, so the row does not depend on who speaks or which
                       // face is used in the fixture.
                       d["end"][0]["character"] = "Rahim_Fanoos";
                       d["end"][0]["faceState"] = "Tajob";
                     });
                   },
                   "dialogues/story.json: /end/0/faceState: expected a face of Rahim_Fanoos with "
                   "the lantern (rajab_Idle, rajab_Asabani, rajab_Narahat, rajab_Khoshhal, "
                   "rajab_Tajob), found \"Tajob\" (the portrait without it)"},
        StoryFault{"LanternCarrierWithTheUnwrittenFace",
                   [](const TempContent& c) {
                     c.Patch("dialogues/story.json",
                             [](Json& d) { d["work"][0]["character"] = "Rajab_Fanoos"; });
                   },
                   "dialogues/story.json: /work/0: expected a face of Rajab_Fanoos with the "
                   "lantern (rajab_Idle, rajab_Asabani, rajab_Narahat, rajab_Khoshhal, "
                   "rajab_Tajob), found \"Idle\" (the portrait without it)"},
        StoryFault{"MissingPicture", [](const TempContent& c) { c.Remove("art/figure.svg"); },
                   "characters.json: /hanna/art: expected the picture art/figure.png (or .svg), "
                   "found none"},
        StoryFault{"MissingSceneClip", [](const TempContent& c) { c.Remove("audio/sfx/ring.wav"); },
                   "scenes/gameplay.json: /objects/ringing_AudioSource/clip: expected the audio "
                   "clip audio/sfx/ring.wav (or .ogg), found none"},
        StoryFault{"WorkPlaceWithOnePoint",
                   [](const TempContent& c) {
                     c.Patch("scenes/gameplay.json", [](Json& scene) {
                       // Erases by position and leaves one point, just below the required two.
                       scene["objects"]["workPlace"]["points"]["triggerGameplay"].erase(1);
                     });
                   },
                   "scenes/gameplay.json: /objects/workPlace/points/triggerGameplay: expected an "
                   "object \"workPlace\" with at least two points \"triggerGameplay\" (a new one "
                   "is picked each time), found 1"},
        StoryFault{"ThresholdsTooFew",
                   [](const TempContent& c) {
                     // Removes the fourth threshold, so three remain and the count is what fails.
                     c.Patch("apprentice.json", [](Json& a) { a["thresholds"].erase(3); });
                   },
                   "apprentice.json: /thresholds: expected four thresholds in seconds, found 3"},
        StoryFault{"ThresholdsOutOfOrder",
                   [](const TempContent& c) {
                     // The threshold before it is 120 as well, so this shows that equal values are
                     // refused: the numbers must rise strictly.
                     c.Patch("apprentice.json", [](Json& a) { a["thresholds"][2] = 120; });
                   },
                   "apprentice.json: /thresholds/2: expected a threshold above 120, found 120"},
        StoryFault{"GroupOfOneRepeatedNumber",
                   [](const TempContent& c) {
                     // A single number would be accepted, and so would two different ones. Two
                     // equal numbers are neither.
                     c.Patch("apprentice.json", [](Json& a) { a["group2"] = {30, 30}; });
                   },
                   "apprentice.json: /group2: expected one number or at least two different "
                   "numbers, found 2 copies of 30"},
        StoryFault{"ApprenticeOfferThatTakesCoins",
                   [](const TempContent& c) {
                     // The first offer is valid, so the path must point at index 1.
                     c.Patch("apprentice.json", [](Json& a) { a["group3"] = {100, -50}; });
                   },
                   "apprentice.json: /group3/1: expected an offer of 0 to 1000000 coins, found "
                   "-50"},
        StoryFault{"EmptyMenuCategory",
                   [](const TempContent& c) {
                     c.Patch("menu.json",
                             [](Json& m) { m["categories"][0]["m_items"] = Json::array(); });
                   },
                   "menu.json: /categories/0/m_items: expected at least one item, found none"},
        StoryFault{"GiftFormatWithOtherPlaceholder",
                   [](const TempContent& c) {
                     // The text has one placeholder, as required, but with the wrong number.
                     c.Patch("gifts.json",
                             [](Json& g) { g["categories"][0]["textFormat"] = "{1} سکه"; });
                   },
                   "gifts.json: /categories/0/textFormat: expected a text whose only placeholder "
                   "is {0}, found \"{1} سکه\""},
        StoryFault{"UnusedDialogue",
                   [](const TempContent& c) {
                     // Quest 4 holds the only use of the dialogue "end", so dropping the field
                     // leaves it unused. That is a warning, not an error.
                     Quests(c, [](Json& q) { q[4].erase("beforeBuyDialogues"); });
                   },
                   "dialogues/story.json: warning: /end: expected every dialogue to be used, "
                   "found \"end\" named by no quest or scene"},
        StoryFault{"AbsurdLine",
                   [](const TempContent& c) {
                     c.Patch("dialogues/story.json",
                             [](Json& d) { d["talk"][0]["dialogueText"] = LongLine(100000); });
                   },
                   "dialogues/story.json: /talk/0/dialogueText: expected a line the dialogue box "
                   "can show (at most 1020 letters), found 500000 letters"},
        StoryFault{"ClipTooLargeToPlay",
                   [](const TempContent& c) {
                     // Grows the existing clip to 65 * 1048576 = 68157440 bytes, one MiB over the
                     // limit. The finding is about the file itself, so no path inside a JSON file
                     // follows its name.
                     std::filesystem::resize_file(c.dir() / "audio/sfx/ring.wav", 65u << 20);
                   },
                   "audio/sfx/ring.wav: expected a file of at most 64 MiB, found 65 MiB"},
        // Numbers the game cannot work with.
        StoryFault{"MarketDayBelowZero", Market(-5, 1, 3),
                   "scenes/market.json: /objects/core/numbers/m_gameTime: expected a day of 1 to "
                   "3600 seconds, found -5"},
        StoryFault{"MarketDayOfCenturies", Market(1e10, 1, 3),
                   "scenes/market.json: /objects/core/numbers/m_gameTime: expected a day of 1 to "
                   "3600 seconds, found 1e+10"},
        StoryFault{"NoItemsAnOrder", Market(90, 0, 3),
                   "scenes/market.json: /objects/customers/numbers/m_minOrder: expected orders of "
                   "1 to 20 items, found 0"},
        StoryFault{"SmallestOrderAboveTheLargest", Market(90, 4, 2),
                   "scenes/market.json: /objects/customers/numbers/m_maxOrder: expected a largest "
                   "order of m_minOrder to 20 items, found 2"},
        StoryFault{"MarketWithoutCustomers",
                   [](const TempContent& c) {
                     // The core object is present, so the missing customers are the fault under
                     // test and not an empty scene.
                     c.Write("scenes/market.json", R"({"objects": {"core": {}}})");
                   },
                   "scenes/market.json: /objects: expected the customers customer_1, customer_2, "
                   "..., found none"},
        StoryFault{"PriceThatPaysTheBuyer", MenuItem("Price", -5),
                   "menu.json: /categories/0/m_items/0/Price: expected a price from 0 to 100000 "
                   "coins (a price below 0 would pay the buyer), found -5"},
        StoryFault{"PriceAtTheTopOfItsType", MenuItem("Price", 2147483647),
                   "menu.json: /categories/0/m_items/0/Price: expected a price from 0 to 100000 "
                   "coins (a price below 0 would pay the buyer), found 2147483647"},
        StoryFault{"FreeItem", MenuItem("Price", 0),
                   "menu.json: warning: /categories/0/m_items/0/Price: expected a price, found 0 "
                   "(the item is free)"},
        StoryFault{"AdvertPriceAtTheBottomOfItsType",
                   [](const TempContent& c) {
                     // The lowest value of a 32-bit integer. The LL suffix makes the number 64
                     // bits wide before the minus sign applies.
                     Quests(c, [](Json& q) { q[1]["coinAfter_ADS"] = -2147483648LL; });
                   },
                   "quests.json: /1/coinAfter_ADS: expected a price from 0 to 1000000 coins, found "
                   "-2147483648"},
        // What the market's board has room for.
        StoryFault{"TwoItemsOfOneName",
                   [](const TempContent& c) {
                     c.Patch("menu.json", [](Json& m) {
                       // Adds an exact copy within the same category. The later of the two is
                       // reported, at index 1.
                       m["categories"][0]["m_items"].push_back(m["categories"][0]["m_items"][0]);
                     });
                   },
                   "menu.json: /categories/0/m_items/1/Name: expected a name no other item has, "
                   "found \"cola\" again"},
        StoryFault{"SixTabs",
                   [](const TempContent& c) {
                     c.Patch("menu.json", [](Json& m) {
                       // Five copies join the one category there, which makes six. The path names
                       // index 5, the first category past the limit.
                       for (int i = 1; i < 6; ++i) {
                         Json category = m["categories"][0];
                         // Item names must be unique across the menu, so each copy gets its own,
                         // cola1 to cola5. The number of tabs then stays the only fault.
                         category["m_items"][0]["Name"] = "cola" + std::to_string(i);
                         m["categories"].push_back(category);
                       }
                     });
                   },
                   "menu.json: /categories/5: expected at most five categories (the menu board "
                   "has five tabs), found 6"},
        StoryFault{"SevenItemsOnAPage",
                   [](const TempContent& c) {
                     c.Patch("menu.json", [](Json& m) {
                       // Six copies plus the original make seven items, and index 6 is the first
                       // that does not fit on the page. The new names again avoid the finding for
                       // duplicates.
                       for (int i = 1; i < 7; ++i) {
                         Json item = m["categories"][0]["m_items"][0];
                         item["Name"] = "cola" + std::to_string(i);
                         m["categories"][0]["m_items"].push_back(item);
                       }
                     });
                   },
                   "menu.json: /categories/0/m_items/6: expected at most six items (a page of the "
                   "menu board holds six), found 7"},
        // Notes a player can never find.
        StoryFault{"NoteIdPastTheTexts", NoteId(999),
                   "scenes/gameplay.json: warning: /objects/note_2/numbers/noteID: expected a note "
                   "id from 1 to 2 (one per note text), found 999"},
        StoryFault{"NoteIdBelowOne", NoteId(-1),
                   "scenes/gameplay.json: warning: /objects/note_2/numbers/noteID: expected a note "
                   "id from 1 to 2 (one per note text), found -1"},
        StoryFault{"NoteIdTwice", NoteId(1),
                   "scenes/gameplay.json: /objects/note_2/numbers/noteID: expected an id no other "
                   "note has, found 1 again (as \"note_1\"; this note can never be read)"},
        StoryFault{"TextWithoutANote",
                   [](const TempContent& c) {
                     // Leaves note_1 for two texts, so the second text has no note. The path
                     // counts from 0 (/noteTexts/1), while the message counts texts from 1 ("texts
                     // 2 to 2").
                     c.Patch("scenes/gameplay.json",
                             [](Json& scene) { scene["objects"].erase("note_2"); });
                   },
                   "notes.json: warning: /noteTexts/1: expected a note in the town for every text, "
                   "found 1 notes for 2 texts (texts 2 to 2 can never be read)"},
        StoryFault{"NoNoteTexts",
                   [](const TempContent& c) {
                     c.Patch("notes.json", [](Json& n) { n["noteTexts"] = Json::array(); });
                   },
                   "notes.json: /noteTexts: expected at least one note text, found none"},
        // Scenes whose code would have nothing to work on.
        StoryFault{"TownWithoutThePlayer",
                   [](const TempContent& c) {
                     c.Patch("scenes/gameplay.json",
                             [](Json& scene) { scene["objects"].erase("player"); });
                   },
                   "scenes/gameplay.json: /objects: expected an object \"player\" (the avatar the "
                   "story is played with), found none"},
        StoryFault{"AvatarWalkingBackwards",
                   [](const TempContent& c) {
                     c.Patch("scenes/gameplay.json", [](Json& scene) {
                       // Negative and so below the allowed 0 to 100; the message repeats the
                       // number as found.
                       scene["objects"]["player"]["numbers"]["walk"] = -6;
                     });
                   },
                   "scenes/gameplay.json: /objects/player/numbers/walk: expected a speed of 0 to "
                   "100, found -6"},
        StoryFault{"AvatarThresholdBeyondAFullPush",
                   [](const TempContent& c) {
                     c.Patch("scenes/gameplay.json", [](Json& scene) {
                       // Above 1, the upper end of the range for a push.
                       scene["objects"]["player"]["numbers"]["runThreshold"] = 1.5;
                     });
                   },
                   "scenes/gameplay.json: /objects/player/numbers/runThreshold: expected a push of "
                   "0 to 1, found 1.5"},
        StoryFault{
            "HauntedYardWithNothingInIt",
            [](const TempContent& c) { c.Write("scenes/yard_aal.json", R"({"objects": {}})"); },
            "scenes/yard_aal.json: /objects: expected an object \"aalYard\" (the night "
            "walk through the yard), found none"},
        StoryFault{"HauntedYardWithNoPointToTap",
                   [](const TempContent& c) {
                     // Goes one step further than the row before: "aalYard" exists and has a
                     // waypoint, but the "nextButtons" points are missing.
                     c.Write("scenes/yard_aal.json",
                             R"({"objects": {"aalYard": {"points": {"waypoints": [[0, 0, 0]]}}}})");
                   },
                   "scenes/yard_aal.json: /objects/aalYard: expected at least one point "
                   "\"nextButtons\" (the point tapped to walk on), found none"}),
    [](const ::testing::TestParamInfo<StoryFault>& info) { return std::string(info.param.name); });

// Compares the complete list, position included. A new check that also complains about the fixture
// is noticed here first.
TEST(ContentCheck, FixtureFailsOnlyForItsLength) {
  TempContent content;
  EXPECT_EQ(Findings(content), std::vector<std::string>{kShortList});
}

// On the shipped story, which passes untouched: a warning still passes, an error fails.
TEST(ContentCheck, ExitCodeFollowsErrorsNotWarnings) {
  const char* shipped = std::getenv("TOWN_CONTENT_DIR");
  // Stops the test when the variable is not set, before the null pointer is used as a directory.
  ASSERT_NE(shipped, nullptr);
  TempContent content(shipped);
  Quests(content, [](Json& q) { q[2]["spawnPoints"] = {{1, 2, 3}}; });
  std::ostringstream out;
  // The output is attached so that a failure shows which findings turned the exit code.
  EXPECT_EQ(RunContentCheck(content.dir(), out), 0) << out.str();
  EXPECT_NE(out.str().find(": warning: /2: expected spawnCharacters"), std::string::npos);

  // The changed quest stays in place, so the second run meets the warning and an error together,
  // and the error decides the exit code.
  content.Remove("art/props/knife.svg");
  std::ostringstream failed;
  EXPECT_EQ(RunContentCheck(content.dir(), failed), 1);
  // The position can be checked here because this test does not rewrite props.json. Moving the
  // knife entry in the shipped content means changing 3:20.
  EXPECT_NE(failed.str().find("props.json:3:20: /knife/art: expected the picture"),
            std::string::npos)
      << failed.str();
}

// An unclosed brace makes the loader fail. The fixture's short quest list would otherwise give
// "expected at least 44 quests", so the absence of "expected at least" shows that the story checks
// did not run.
TEST(ContentCheck, LoaderErrorsSkipTheStoryChecks) {
  TempContent content;
  content.Write("notes.json", "{");
  std::ostringstream out;
  EXPECT_EQ(RunContentCheck(content.dir(), out), 1);
  EXPECT_EQ(out.str().find("expected at least"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace content

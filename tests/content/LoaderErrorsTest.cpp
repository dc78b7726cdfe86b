/*
 * Puts one broken file at a time into a copy of the fixture and checks that the loader answers
 * with exactly one line giving the file, line, column, path, what was expected and what was found.
 * Each row of the table is a BrokenFile; the parameterised test writes its text over or beside the
 * fixture's files, loads the folder and compares the whole list of findings. Rows about quests
 * build their text with QuestsWith, so that their columns can be worked out by hand. A last test
 * puts several faults into one load and checks that none hides the others.
 */
#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/ContentLoader.h"

namespace content {
namespace {

using testing::TempContent;

// One quest whose first line is valid; the snippet under test starts line 2 at column 3.
std::string QuestsWith(const std::string& snippet) {
  return "[{\"questActivateButton\": \"None\", \"questName\": \"q\", \"questPos\": [0, 0, 0],\n"
         "  " +
         snippet + "}]\n";
}

// One row of the table: a file to write and the single line it must lead to.
struct BrokenFile {
  // Becomes the end of the test's name, so GoogleTest needs it to be unique in the table and made
  // of letters, digits and underscores.
  const char* name;
  const char* file;
  // A std::string and not a plain pointer, because some rows are built by joining and repeating,
  // and one holds a NUL byte. That row gives its length, 18, by hand: 15 characters up to the open
  // bracket, the NUL and two closing characters. Without the length the text would end at the NUL
  // and the row would test a truncated file instead.
  std::string text;
  // The complete line, compared letter for letter. It includes the wording of the JSON library's
  // own messages, so these rows can change with that library.
  std::string expected;
};

// Holds no state of its own; it exists to tie the rows to the test below, which runs once for each
// of them.
class LoaderErrors : public ::testing::TestWithParam<BrokenFile> {};

// Calls the loader alone, not the checker, so replacing the story with a single quest brings no
// complaint about too few quests. Comparing the whole list also proves that the rest of the
// fixture still loads cleanly around the broken file, and that one fault is not reported twice,
// for example once as a wrong value and again as a missing field.
TEST_P(LoaderErrors, GiveOneClearLine) {
  TempContent content;
  content.Write(GetParam().file, GetParam().text);
  LoadedContent loaded = LoadContent(content.dir());
  EXPECT_EQ(content.Lines(loaded.diagnostics), std::vector<std::string>{GetParam().expected});
}

// Completes the quest begun by QuestsWith, so that what a row adds after it is the one fault. It
// is 28 characters long and fills columns 3 to 30; after a comma and a space the next field starts
// at column 33. A coinRequirement there takes 17 columns with its quotes, then a colon and a
// space, which puts its value at column 52.
const std::string kValidTail = "\"questSpawnPoint\": [0, 0, 0]";

// A wrong value is placed at its own first character, a wrong field name at the name: 2:52 against
// 2:33 in the quest rows. Text that does not parse is named by the list or object being read, so
// the megabyte number is reported at /0 and not at /0/coinRequirement. A value found is cut to at
// most 40 bytes without splitting a letter: the long Persian text stops after 39 bytes, since its
// next letter takes two. The null row concerns a required field, where null is a wrong value and
// not an absent one.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    ::testing::Values(
        BrokenFile{"SyntaxError", "notes.json", "{\"noteTexts\": [\"a\",\n  \"b\" \"c\"]}",
                   "notes.json:2:7: /noteTexts: invalid JSON: syntax error while parsing array - "
                   "unexpected string literal; expected ']'"},
        BrokenFile{"TruncatedFile", "notes.json", "{\"noteTexts\": [\"a\"",
                   "notes.json:1:19: /noteTexts: invalid JSON: syntax error while parsing array - "
                   "unexpected end of input; expected ']'"},
        BrokenFile{"WrongType", "quests.json",
                   QuestsWith(kValidTail + ", \"coinRequirement\": \"200\""),
                   "quests.json:2:52: /0/coinRequirement: expected a whole number, found \"200\""},
        BrokenFile{"LongTextCutAtALetter", "quests.json",
                   QuestsWith(kValidTail + ", \"coinRequirement\": \"دویست سکهٔ طلا برای گل\""),
                   "quests.json:2:52: /0/coinRequirement: expected a whole number, found "
                   "\"دویست سکهٔ طلا برای گ..."},
        BrokenFile{"LineBreakInAKey", "quests.json", QuestsWith(kValidTail + ", \"a\\nb\": 1"),
                   "quests.json:2:33: /0/a\\nb: expected a known field, found \"a\\nb\""},
        BrokenFile{"FractionForWholeNumber", "quests.json",
                   QuestsWith(kValidTail + ", \"coinRequirement\": 2.5"),
                   "quests.json:2:52: /0/coinRequirement: expected a whole number, found 2.5"},
        BrokenFile{"MissingField", "quests.json", QuestsWith("\"questRotation\": [0, 0, 0]"),
                   "quests.json:1:2: /0: expected a field \"questSpawnPoint\", found none"},
        BrokenFile{"UnknownFieldWithSuggestion", "quests.json",
                   QuestsWith(kValidTail + ", \"isDialogTrigger\": true"),
                   "quests.json:2:33: /0/isDialogTrigger: expected a known field, found "
                   "\"isDialogTrigger\" (did you mean \"isDialogueTrigger\"?)"},
        BrokenFile{"FieldTwice", "quests.json", QuestsWith(kValidTail + ", \"questName\": \"r\""),
                   "quests.json:2:33: /0/questName: expected each field once, found "
                   "\"questName\" again (first at line 1)"},
        BrokenFile{"DuplicateIdAcrossFiles", "dialogues/zz.json", "{\n  \"talk\": []\n}",
                   "dialogues/zz.json:2:3: /talk: expected a new dialogue id, found \"talk\" "
                   "again (first defined at dialogues/story.json:9)"},
        BrokenFile{"DanglingReference", "quests.json",
                   QuestsWith(kValidTail + ", \"afterBuyDialogues\": [\"talk\", \"tlak\"]"),
                   "quests.json:2:63: /0/afterBuyDialogues/1: expected the id of a dialogue, "
                   "found \"tlak\" (no such id)"},
        BrokenFile{"BadEnumerationName", "dialogues/zz.json",
                   "{\"x\": [{\"character\": \"Rahimm\", \"dialogueText\": \"\"}]}",
                   "dialogues/zz.json:1:22: /x/0/character: expected one of Rahim, Rahmat, Rajab, "
                   "Mash_Ramezoon, HassanKhole, KhaleHanna, Maryam, Reza, Mozaffar, Hashem, "
                   "Mash_Ghorboon, Saeed, Felafeli, Rahim_Fanoos, Rajab_Fanoos, found \"Rahimm\""},
        BrokenFile{"VectorWithText", "quests.json",
                   QuestsWith("\"questSpawnPoint\": [1, \"3\", 0]"),
                   "quests.json:2:22: /0/questSpawnPoint: expected [x, y, z], found [1, \"3\", 0]"},
        BrokenFile{"VectorTooShort", "quests.json", QuestsWith("\"questSpawnPoint\": [1, 2]"),
                   "quests.json:2:22: /0/questSpawnPoint: expected [x, y, z], found [1, 2]"},
        BrokenFile{"VectorInList", "quests.json",
                   QuestsWith(kValidTail + ", \"movePoints\": [[1, 2, 3], \"3\"]"),
                   "quests.json:2:59: /0/movePoints/1: expected [x, y, z], found \"3\""},
        BrokenFile{"ZeroQuaternion", "quests.json",
                   QuestsWith(kValidTail + ", \"questSpawnPoint_playerRotation\": [0, 0, 0, 0]"),
                   "quests.json:2:67: /0/questSpawnPoint_playerRotation: expected a unit "
                   "quaternion [x, y, z, w], found [0, 0, 0, 0] (length 0)"},
        BrokenFile{"ResourceOutsideTheFolder", "quests.json",
                   QuestsWith(kValidTail + ", \"questSprite\": \"../../etc/passwd\""),
                   "quests.json:2:48: /0/questSprite: expected a resource name (letters, "
                   "digits, _ - . /), found \"../../etc/passwd\""},
        BrokenFile{"IndexOutOfPlace", "quests.json", QuestsWith(kValidTail + ", \"index\": 3"),
                   "quests.json:2:42: /0/index: expected 0 (the quest's position), found 3"},
        BrokenFile{"NotAList", "quests.json", "{}",
                   "quests.json:1:1: /: expected a list of quests in story order, found {}"},
        BrokenFile{"BadColour", "menu.json",
                   "{\"categories\": [{\"m_type\": \"Soda\", \"FarsiName\": \"\", \"m_icon\": "
                   "\"icon\", \"m_items\": [\n{\"Name\": \"a\", \"FarsiName\": \"b\", \"Icon\": "
                   "\"icon\", \"Price\": 1, \"Color\": \"#12345\"}]}]}",
                   "menu.json:2:70: /categories/0/m_items/0/Color: expected a colour "
                   "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], found \"#12345\""},
        BrokenFile{"TriggerWithTwoShapes", "scenes/gameplay.json",
                   "{\"objects\": {\"a\": {\"trigger\": {\"box\": [1, 1, 1], \"sphere\": 1}}}}",
                   "scenes/gameplay.json:1:31: /objects/a/trigger: expected exactly one of "
                   "\"box\" and \"sphere\", found {\"box\": [1, 1, 1], \"sphere\": 1}"},
        BrokenFile{"TriggerSphereInsideOut", "scenes/gameplay.json",
                   "{\"objects\": {\"a\": {\"trigger\": {\"sphere\": -2}}}}",
                   "scenes/gameplay.json:1:42: /objects/a/trigger/sphere: expected a radius "
                   "above 0, found -2"},
        BrokenFile{"BodyBoxOfNoSize", "scenes/gameplay.json",
                   "{\"objects\": {\"a\": {\"body\": {\"box\": [1, 0, 1]}}}}",
                   "scenes/gameplay.json:1:36: /objects/a/body/box: expected a box of sizes "
                   "above 0, found [1, 0, 1]"},
        BrokenFile{"ClipOutsideTheFolder", "scenes/market.json",
                   "{\"objects\": {\"a\": {\"clips\": {\"Start\": [\"ok\", \"/x\"]}}}}",
                   "scenes/market.json:1:46: /objects/a/clips/Start/1: expected a resource name "
                   "(letters, digits, _ - . /), found \"/x\""},
        BrokenFile{"EmptyFile", "apprentice.json", "",
                   "apprentice.json:1:1: /: invalid JSON: syntax error while parsing value - "
                   "unexpected end of input; expected '[', '{', or a literal"},
        BrokenFile{"TruncatedInsideAText", "dialogues/zz.json",
                   "{\"x\": [{\"character\": \"Rahim\", \"dialogueText\": \"سل",
                   "dialogues/zz.json:1:48: /x/0: invalid JSON: syntax error while parsing value - "
                   "invalid string: missing closing quote; last read: '\"سل'"},
        BrokenFile{"TruncatedScene", "scenes/market.json", "{\"objects\": {\"a\": {\"trigger\"",
                   "scenes/market.json:1:29: /objects/a: invalid JSON: syntax error while parsing "
                   "object separator - unexpected end of input; expected ':'"},
        BrokenFile{"TrailingGarbage", "notes.json", "{\"noteTexts\": []} x",
                   "notes.json:1:20: /: invalid JSON: syntax error while parsing value - invalid "
                   "literal; last read: '\"noteTexts\": []} x'; expected end of input"},
        BrokenFile{"Comment", "notes.json", "// notes\n{\"noteTexts\": []}",
                   "notes.json:1:1: /: invalid JSON: syntax error while parsing value - invalid "
                   "literal; last read: '/'"},
        BrokenFile{"ControlCharacterInText", "notes.json", "{\"noteTexts\": [\"a\tb\"]}",
                   "notes.json:1:9: /noteTexts: invalid JSON: syntax error while parsing value - "
                   "invalid string: control character U+0009 (HT) must be escaped to \\u0009 or "
                   "\\t; last read: '\"a<U+0009>'"},
        BrokenFile{"InvalidUtf8InText", "notes.json", "{\"noteTexts\": [\"a\xff\"]}",
                   "notes.json:1:16: /noteTexts: invalid JSON: syntax error while parsing value - "
                   "invalid string: ill-formed UTF-8 byte; last read: '\"a\xff'"},
        BrokenFile{
            "InvalidUtf8InKey", "notes.json", "{\"noteTexts\": [], \"\xc3\x28\": 1}",
            "notes.json:1:19: /: invalid JSON: syntax error while parsing object key - invalid "
            "string: ill-formed UTF-8 byte; last read: '\"\xc3('; expected string literal"},
        BrokenFile{"LoneSurrogateEscape", "notes.json", "{\"noteTexts\": [\"\\ud800\"]}",
                   "notes.json:1:16: /noteTexts: invalid JSON: syntax error while parsing value - "
                   "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; "
                   "last read: '\"\\ud800\"'"},
        BrokenFile{"NulByte", "notes.json", std::string("{\"noteTexts\": [\0]}", 18),
                   "notes.json:1:16: /noteTexts: invalid JSON: unexpected NUL byte"},
        BrokenFile{"ByteOrderMarkThenAFault", "notes.json", "\xef\xbb\xbf{\"noteTexts\": 3}",
                   "notes.json:1:15: /noteTexts: expected a list, found 3"},
        BrokenFile{
            "MegabyteTextForANumber", "quests.json",
            QuestsWith(kValidTail + ", \"coinRequirement\": \"" + std::string(1 << 20, 'x') + "\""),
            "quests.json:2:52: /0/coinRequirement: expected a whole number, found \"" +
                std::string(39, 'x') + "..."},
        BrokenFile{"MegabyteNumber", "quests.json",
                   QuestsWith(kValidTail + ", \"coinRequirement\": 1" + std::string(1 << 20, '0')),
                   "quests.json:2:52: /0: invalid JSON: number overflow parsing '1" +
                       std::string(39, '0') + "...'"},
        BrokenFile{"WholeNumberTooLarge", "quests.json",
                   QuestsWith(kValidTail + ", \"coinRequirement\": 99999999999"),
                   "quests.json:2:52: /0/coinRequirement: expected a whole number from -2147483648 "
                   "to 2147483647, found 99999999999"},
        BrokenFile{"NullForARequiredField", "quests.json", QuestsWith("\"questSpawnPoint\": null"),
                   "quests.json:2:22: /0/questSpawnPoint: expected [x, y, z], found null"},
        BrokenFile{"UnknownTopLevelField", "notes.json", "{\"noteTexts\": [], \"noteText\": []}",
                   "notes.json:1:19: /noteText: expected a known field, found \"noteText\" (did "
                   "you mean \"noteTexts\"?)"},
        BrokenFile{"NotesNotAList", "notes.json", "{\"noteTexts\": 3}",
                   "notes.json:1:15: /noteTexts: expected a list, found 3"},
        BrokenFile{"DialoguesAsAList", "dialogues/zz.json", "[]",
                   "dialogues/zz.json:1:1: /: expected an object of dialogues by id, found []"},
        BrokenFile{"DialogueLineNotAnObject", "dialogues/zz.json", "{\"x\": [3]}",
                   "dialogues/zz.json:1:8: /x/0: expected a dialogue line {\"character\": ..., "
                   "\"dialogueText\": ...}, found 3"},
        BrokenFile{"SceneObjectsAsAList", "scenes/market.json", "{\"objects\": []}",
                   "scenes/market.json:1:13: /objects: expected an object of scene objects by "
                   "name, found []"},
        BrokenFile{
            "MenuPriceAsText", "menu.json",
            "{\"categories\": [{\"m_type\": \"Soda\", \"FarsiName\": \"\", \"m_icon\": "
            "\"icon\", \"m_items\": [{\"Name\": \"a\", \"FarsiName\": \"b\", \"Icon\": "
            "\"icon\", \"Price\": \"1\"}]}]}",
            "menu.json:1:140: /categories/0/m_items/0/Price: expected a whole number, found \"1\""},
        BrokenFile{"DeeplyNestedObjects", "scenes/market.json",
                   [] {
                     std::string text;
                     // Each round adds six characters, so the object one level too deep, the 65th,
                     // opens at column 64 * 6 + 1 = 385, the column expected below.
                     for (int i = 0; i < 100; ++i) text += "{\"a\": ";
                     // Closes all 100 objects around a value, so the text is well-formed JSON and
                     // its depth is the one thing wrong with it.
                     return text + "1" + std::string(100, '}');
                   }(),
                   "scenes/market.json:1:385: /" +
                       [] {
                         std::string p;
                         // The slash before the first step is already in the text above, so the
                         // first round adds none. The outermost object has the path "/" and each
                         // level adds a step, so 63 steps name the 64th object, the deepest one
                         // allowed, which holds the brace that is refused.
                         for (int i = 0; i < 63; ++i) p += i ? "/a" : "a";
                         return p;
                       }() +
                       ": expected at most 64 levels of nested lists and objects, found more"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// Spreads faults over two files and three entries of one list, to show that the loader goes on
// after each of them instead of stopping at the first.
TEST(LoaderErrorsMany, AreAllReportedInOneRun) {
  TempContent content;
  // The snippet closes the first quest early, adds a bare 3 and opens another object, which
  // QuestsWith then closes. The list therefore holds a quest with two wrong values, a number and
  // an empty object, at /0, /1 and /2.
  content.Write("quests.json",
                QuestsWith("\"questSpawnPoint\": 1, \"coinRequirement\": true}, 3, {"));
  // A missing file must not stop the others from being read, so the faults in quests.json are
  // expected as well.
  content.Remove("props.json");
  LoadedContent loaded = LoadContent(content.dir());
  std::vector<std::string> lines = content.Lines(loaded.diagnostics);
  // One line is for props.json, two for /0 and one for /1, which leaves four for the empty object
  // at /2; the first of those is checked by its text below. The count is asserted because the
  // indexing after it would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
  // The order is part of the check: props.json, whose entries quests can point at, is reported
  // ahead of quests.json although it is the file changed last.
  EXPECT_EQ(lines[0], "props.json: expected a readable file, found none");
  EXPECT_EQ(lines[1], "quests.json:2:22: /0/questSpawnPoint: expected [x, y, z], found 1");
  // The second fault of the same quest, so a wrong required field does not end the reading of its
  // other fields.
  EXPECT_EQ(lines[2], "quests.json:2:44: /0/coinRequirement: expected a whole number, found true");
  // The bare number still takes up a position, so the object after it is /2 and not /1.
  EXPECT_EQ(lines[3], "quests.json:2:51: /1: expected a quest, found 3");
  EXPECT_EQ(lines[4], "quests.json:2:54: /2: expected a field \"questActivateButton\", found none");
}

}  // namespace
}  // namespace content

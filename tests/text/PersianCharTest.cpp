/*
 * Checks PersianChar by example texts and, for its table, code point by code point. Two
 * parameterised suites share one case type and one shaper: reshape picks the joined forms and
 * keeps the text in logical order, while DisplayPersianText also puts it in the order a
 * left-to-right widget draws. The remaining tests ask for classes, shapes and number characters
 * directly, and cover the kept buffer, browser and reversed variants.
 */
#include "text/PersianChar.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Letters used below: beh U+0628 (both-joining: FE8F isolated, FE90 final, FE91 initial, FE92
// medial), dal U+062F (right-joining: FEA9, FEAA), lam U+0644, alef U+0627, seen U+0633, meem
// U+0645, fatha U+064E and shadda U+0651 (vowel marks), dammatan U+064C (nunation).
struct Case {
  // Becomes part of the GoogleTest name, so it must be unique within its suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::u16string text;
  // Logical order in the reshape cases, left-to-right drawing order in the display cases.
  std::u16string expected;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Built on first use and shared by the tests; it is const, so no test can change it for the next.
const PersianChar& Shaper() {
  static const PersianChar shaper;
  return shaper;
}

}  // namespace

class ReshapeTest : public testing::TestWithParam<Case> {};

TEST_P(ReshapeTest, GivesTheFormThatFitsTheNeighbours) {
  EXPECT_EQ(Shaper().reshape(GetParam().text), GetParam().expected);
}

// The character in the middle often decides the case. A fatha between two behs leaves them joined
// as FE91 and FE90, but a dammatan there leaves both isolated as FE8F. Seen, lam, alef, meem come
// out as three units: the lam and alef merge into FEFC, and the meem stays isolated because alef
// does not join onwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReshapeTest,
    testing::Values(
        Case{"Empty", u"", u""}, Case{"IsolatedBetweenSpaces", u" \u0628 ", u" \uFE8F "},
        Case{"InitialThenFinal", u"\u0628\u0628", u"\uFE91\uFE90"},
        Case{"InitialMedialFinal", u"\u0628\u0628\u0628", u"\uFE91\uFE92\uFE90"},
        Case{"RightJoiningLetterEndsTheJoin", u"\u0628\u062F\u0628", u"\uFE91\uFEAA\uFE8F"},
        Case{"LamAlefIsOneLigature", u"\u0644\u0627", u"\uFEFB"},
        Case{"LamAlefJoinsThePreviousLetter", u"\u0633\u0644\u0627\u0645", u"\uFEB3\uFEFC\uFEE1"},
        Case{"VowelMarkKeepsTheJoin", u"\u0628\u064E\u0628", u"\uFE91\u064E\uFE90"},
        Case{"TwoVowelMarksKeepTheJoin", u"\u0628\u0651\u064E\u0628", u"\uFE91\u0651\u064E\uFE90"},
        Case{"NunationEndsTheJoin", u"\u0628\u064C\u0628", u"\uFE8F\u064C\uFE8F"},
        Case{"KashidaJoinsBothSides", u"\u0628\u0640\u0628", u"\uFE91\u0640\uFE90"},
        Case{"ZeroWidthNonJoinerBreaksTheJoin", u"\u0628\u200C\u0628", u"\uFE8F\u200C\uFE8F"},
        Case{"LatinBreaksTheJoin", u"\u0628a\u0628", u"\uFE8Fa\uFE8F"},
        Case{"HamzaNeverJoins", u"\u0628\u0621\u0628", u"\uFE8F\uFE80\uFE8F"},
        Case{"AlefMaksuraJoinsOnlyBackwards", u"\u0628\u0649\u0628", u"\uFE91\uFEF0\uFE8F"},
        Case{"DotlessLettersBecomeMarks", u"\u066E\u066F", u"\u065E\u065F"},
        Case{"YehBarreeWithHamzaPassesThrough", u"\u0628\u06D3", u"\uFE8F\u06D3"},
        Case{"ArabicIndicDigitsPassThrough", u"\u0660\u0665\u0669", u"\u0660\u0665\u0669"},
        Case{"SurrogatePairPassesThrough", u"\u0628\U0001F600\u0628", u"\uFE8F\U0001F600\uFE8F"}),
    CaseName);

class DisplayTest : public testing::TestWithParam<Case> {};

TEST_P(DisplayTest, LaysTheShapedTextOutForLeftToRightWidgets) {
  EXPECT_EQ(Shaper().DisplayPersianText(GetParam().text), GetParam().expected);
}

// Kept as a vector because the kept-buffer test walks the same cases. Persian text is reversed
// while each number or Latin run stays whole, so beh, 12, 34 reads "34 12" and then the beh.
// Brackets swap places and are mirrored too, which is why "(" still comes first in the result. The
// literals with lone surrogates are split because a hex escape would otherwise swallow a following
// a or b as another digit.
const std::vector<Case> kDisplayCases{
    Case{"Empty", u"", u""},
    Case{"LatinAndNumbersKeepTheirOrder", u"ab12c", u"ab12c"},
    Case{"DigitsAloneKeepTheirOrder", u"123", u"123"},
    Case{"PersianDigitsKeepTheirOrder", u"\u0628 \u06F1\u06F4\u06F0\u06F2",
         u"\u06F1\u06F4\u06F0\u06F2 \uFE8F"},
    Case{"ArabicIndicDigitsKeepTheirOrder", u"\u0628 \u0661\u0662", u"\u0661\u0662 \uFE8F"},
    Case{"ATimeKeepsItsOrder", u"\u0628 10:30", u"10:30 \uFE8F"},
    Case{"ThousandsKeepTheirOrder", u"\u0628 1,250", u"1,250 \uFE8F"},
    Case{"ADateOfPersianDigitsKeepsItsOrder", u"\u0628 \u06F1\u06F4\u06F0\u06F2/\u06F0\u06F5",
         u"\u06F1\u06F4\u06F0\u06F2/\u06F0\u06F5 \uFE8F"},
    Case{"SignsAroundANumberReadRightToLeft", u"\u0628 -10.5% \u0628", u"\uFE8F %10.5- \uFE8F"},
    Case{"EachNumberRunKeepsItsPlace", u"\u0628 12 34", u"34 12 \uFE8F"},
    Case{"LatinWordsKeepTheirOrder", u"\u0628 New York", u"New York \uFE8F"},
    Case{"BracketsMirror", u"(\u0628)", u"(\uFE8F)"},
    Case{"GuillemetsMirror", u"\u00AB\u0628\u00BB", u"\u00AB\uFE8F\u00BB"},
    Case{"LatinInsideBracketsOfPersian", u"\u0628 (abc)", u"(abc) \uFE8F"},
    Case{"ShapedWord", u"\u0633\u0644\u0627\u0645 1402", u"1402 \uFEE1\uFEFC\uFEB3"},
    Case{"VowelMarksStayAfterTheirLetter", u"\u0628\u0651\u064E\u0628",
         u"\uFE90\uFE91\u0651\u064E"},
    Case{"LinesKeepTheirOrder", u"\u0628 1\n\u0628 2", u"1 \uFE8F\n2 \uFE8F"},
    Case{"SurrogatePairsStayWhole", u"\u0628\U0001F600", u"\U0001F600\uFE8F"},
    Case{"LoneSurrogatesStayAsTheyAre",
         u"a\xDE00"
         u"b\xD83D",
         u"\xD83D"
         u"a\xDE00"
         u"b"}};

INSTANTIATE_TEST_SUITE_P(Cases, DisplayTest, testing::ValuesIn(kDisplayCases), CaseName);

// One buffer through every case, longer and shorter lines in turn, as a caller keeping it
// would; then the buffer's own text laid out into itself.
TEST(PersianChar, DisplayIntoAKeptBufferGivesTheSameText) {
  // Starts with old text, so a call that appended instead of replacing would fail, even on the
  // empty first case.
  std::u16string out = u"left over from before";
  for (const Case& c : kDisplayCases) {
    Shaper().DisplayPersianText(c.text, out);
    EXPECT_EQ(out, c.expected) << c.name;
  }
  out = u"\u0628 12";
  // Input and output are the same string, so clearing the output before the input is read would
  // lose the text.
  Shaper().DisplayPersianText(out, out);
  EXPECT_EQ(out, u"12 \uFE8F");
}

TEST(PersianChar, TableHoldsTheExceptions) {
  const PersianChar& p = Shaper();
  EXPECT_EQ(p.getCase(0x0620), PersianChar::NOTARABIC_CHAR);
  EXPECT_EQ(p.getCase(0x0621), PersianChar::NORIGHT_NOLEFT_CHAR);
  EXPECT_EQ(p.getCase(0x0644), 0x0883);
  EXPECT_EQ(p.getCase(0x0649), 0x0804);
  EXPECT_EQ(p.getCase(0x06D2), 0x0804);
  EXPECT_EQ(p.getCase(0x06D3), PersianChar::NOTARABIC_CHAR);
  // The row says 0804 although getCase gives NOTARABIC_CHAR for the same letter. Code that reads
  // allchar directly sees this class, which is why the FriBidi comparison over the table leaves
  // 06D3 out by name.
  EXPECT_EQ(p.allchar[0x06D3 - PersianChar::kFirstChar][1], 0x0804);  // row kept, never read
  EXPECT_EQ(p.getCase(0x06D4), PersianChar::NOTARABIC_CHAR);
  EXPECT_EQ(p.getShape(0x066E, 0), 0x065E);
  EXPECT_EQ(p.getShape(0x0627, 2), 0xFEFB);  // lam-alef ligature kept on the alef's row
  // A character outside the table comes back unchanged, and so does a table letter asked for form
  // 4.
  EXPECT_EQ(p.getShape(0x0041, 1), 0x0041);
  EXPECT_EQ(p.getShape(0x0628, 4), 0x0628);
}

// The joining class of every code point, from the lists of letters by class.
TEST(PersianChar, EveryCodePointHasItsClass) {
  struct Group {
    uint16_t joiningClass;
    // First and last code point of each range, both included.
    std::vector<std::pair<char16_t, char16_t>> ranges;
  };
  const Group groups[] = {
      {0x0881,
       {{0x0626, 0x0626}, {0x0628, 0x0628}, {0x062A, 0x062E}, {0x0633, 0x063A}, {0x0641, 0x0643},
        {0x0645, 0x0647}, {0x064A, 0x064A}, {0x0679, 0x067B}, {0x067E, 0x0680}, {0x0683, 0x0684},
        {0x0686, 0x0687}, {0x06A4, 0x06A4}, {0x06A6, 0x06A6}, {0x06A9, 0x06A9}, {0x06AD, 0x06AD},
        {0x06AF, 0x06AF}, {0x06B1, 0x06B1}, {0x06B3, 0x06B3}, {0x06BB, 0x06BB}, {0x06BE, 0x06BE},
        {0x06C1, 0x06C1}, {0x06CC, 0x06CC}, {0x06D0, 0x06D0}}},
      {0x0883, {{0x0644, 0x0644}}},
      {0x0804,
       {{0x0624, 0x0624},
        {0x0629, 0x0629},
        {0x062F, 0x0632},
        {0x0648, 0x0649},
        {0x0671, 0x0671},
        {0x0688, 0x0688},
        {0x068C, 0x068E},
        {0x0691, 0x0691},
        {0x0698, 0x0698},
        {0x06BA, 0x06BA},
        {0x06C0, 0x06C0},
        {0x06C5, 0x06C9},
        {0x06CB, 0x06CB},
        {0x06D2, 0x06D2}}},
      {0x0806, {{0x0622, 0x0623}, {0x0625, 0x0625}, {0x0627, 0x0627}}},
      {0x0007, {{0x0621, 0x0621}}},
      {0x0888, {{0x0640, 0x0640}}},
      {0x000C, {{0x064B, 0x064D}}},
      {0x000A, {{0x064E, 0x0652}}},
      {0x000B, {{0x0660, 0x0669}}},
      {0x000E, {{0x066E, 0x066F}}},
  };
  std::map<char16_t, uint16_t> expected;
  // Everything from 0621 to 06D2 starts as unused and the groups then overwrite it, so a letter
  // that has a class in the table but is left out of the lists fails the test.
  for (char16_t c = 0x0621; c <= 0x06D2; ++c) expected[c] = PersianChar::NOTUSED_CHAR;
  for (const Group& group : groups) {
    for (auto [first, last] : group.ranges) {
      for (char16_t c = first; c <= last; ++c) expected[c] = group.joiningClass;
    }
  }
  for (char16_t c = 0x0600; c < 0x0700; ++c) {
    // The count comes first because operator[] would insert a zero class for a missing key. Code
    // points outside 0621 to 06D2 must be NOTARABIC_CHAR.
    const uint16_t joiningClass = expected.count(c) ? expected[c] : PersianChar::NOTARABIC_CHAR;
    EXPECT_EQ(Shaper().getCase(c), joiningClass) << std::hex << "U+" << unsigned(c);
  }
}

TEST(PersianChar, NumberCharactersAreAsciiDigitsAndSigns) {
  std::u16string numbers;
  // Going up to 06FF shows that Arabic-Indic and Persian digits do not count as numbers here. The
  // comma and colon do not either, yet "1,250" and "10:30" keep their order in the display cases,
  // so that order does not rest on isNumber alone.
  for (char16_t c = 0; c < 0x0700; ++c)
    if (PersianChar::isNumber(c)) numbers += c;
  EXPECT_EQ(numbers, u"#$%*+-./0123456789");
}

TEST(PersianChar, BrowserVariantTurnsTheArabicCommaIntoAComma) {
  // The replaced comma still breaks the join, so both behs are isolated.
  EXPECT_EQ(Shaper().reshape_browser(u"\u0628\u060C\u0628"), u"\uFE8F,\uFE8F");
}

// Text stored back to front: dal-beh is logically beh-dal, alef-lam is lam-alef.
TEST(PersianChar, ReverseVariantJoinsToTheFollowingCodeUnit) {
  // The beh stored second is read first, so it takes its initial form FE91 and the dal its final
  // form FEAA, and the stored order is kept.
  EXPECT_EQ(Shaper().reshape_reverse(u"\u062F\u0628"), u"\uFEAA\uFE91");
  // Three units give two: alef and lam merge into FEFC, the ligature joined to the beh that is
  // read before it.
  EXPECT_EQ(Shaper().reshape_reverse(u"\u0627\u0644\u0628"), u"\uFEFC\uFE91");
  EXPECT_EQ(Shaper().reshape_reverse(u"\u0628\u064E\u0628"), u"\uFE90\u064E\uFE91");
}

#include <gtest/gtest.h>

#include <string>

#include "platform/Unicode.h"
#include "text/FriBidiOracle.h"
#include "text/PersianChar.h"
#include "text/PersianCorpus.h"

namespace {

std::string Hex(const std::u16string& text) {
  std::string out;
  char unit[8];
  for (char16_t c : text) {
    std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(c));
    out += unit;
  }
  return out;
}

bool AgreesWithFriBidi(char16_t c) {
  switch (c) {
    case 0x0621:  // hamza: FriBidi leaves the letter, we use its isolated form
    case 0x0649:  // alef maksura: right-joining here, both-joining in FriBidi
    case 0x06BA:  // noon ghunna: likewise
    case 0x064B:  // nunation marks end the join here; FriBidi joins across them
    case 0x064C:
    case 0x064D:
    case 0x066E:  // dotless beh and qaf become marks here
    case 0x066F:
    case 0x06D3:  // passed through here
      return false;
    default:
      return true;
  }
}

}  // namespace

TEST(FriBidiOracle, AgreesOnPersianProse) {
  const PersianChar shaper;
  int checked = 0;
  for (const std::u16string& line : PersianCorpus(200'000)) {
    ASSERT_EQ(Hex(shaper.DisplayPersianText(line)), Hex(FriBidiVisual(line)))
        << engine::Utf16ToUtf8(line);
    ++checked;
  }
  EXPECT_GT(checked, 3000);
}

// Every letter of the table alone, first, last and inside a word: this checks each form in the
// table against FriBidi's own data.
TEST(FriBidiOracle, AgreesOnEveryFormOfTheTable) {
  const PersianChar shaper;
  for (int row = 0; row < PersianChar::kRows; ++row) {
    const char16_t c = shaper.allchar[row][0];
    if (shaper.allchar[row][1] == PersianChar::NOTUSED_CHAR || !AgreesWithFriBidi(c)) continue;
    const char16_t beh = 0x0628;
    for (const std::u16string& text : {std::u16string{c}, std::u16string{beh, c},
                                       std::u16string{c, beh}, std::u16string{beh, c, beh}}) {
      EXPECT_EQ(Hex(shaper.DisplayPersianText(text)), Hex(FriBidiVisual(text))) << Hex(text);
    }
  }
}

// Numbers of both kinds of digits with their separators, Latin words, brackets and quotation
// marks among Persian words: laid out as a full bidirectional implementation lays them out.
TEST(FriBidiOracle, AgreesOnMixedText) {
  const PersianChar shaper;
  int checked = 0;
  for (const std::u16string& line : MixedPersianCorpus(100'000)) {
    ASSERT_EQ(Hex(shaper.DisplayPersianText(line)), Hex(FriBidiVisual(line)))
        << engine::Utf16ToUtf8(line);
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

struct Difference {
  const char* name;
  std::u16string text;
  std::u16string ours;
};

class FriBidiDifferenceTest : public testing::TestWithParam<Difference> {};

TEST_P(FriBidiDifferenceTest, KeepsOurRule) {
  const std::u16string ours = PersianChar().DisplayPersianText(GetParam().text);
  EXPECT_EQ(Hex(ours), Hex(GetParam().ours));
  EXPECT_NE(Hex(ours), Hex(FriBidiVisual(GetParam().text)));  // else it belongs in the corpus
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FriBidiDifferenceTest,
    testing::Values(
        Difference{"HamzaTakesItsIsolatedForm", u"\u0628\u0621", u"\uFE80\uFE8F"},
        Difference{"AlefMaksuraJoinsOnlyBackwards", u"\u0628\u0649\u0628", u"\uFE8F\uFEF0\uFE91"},
        Difference{"NoonGhunnaJoinsOnlyBackwards", u"\u0628\u06BA\u0628", u"\uFE8F\uFB9F\uFE91"},
        Difference{"DotlessBehBecomesAMark", u"\u0628\u066E", u"\uFE8F\u065E"},
        Difference{"DotlessQafBecomesAMark", u"\u066F", u"\u065F"},
        Difference{"YehBarreeWithHamzaPassesThrough", u"\u06D3", u"\u06D3"},
        Difference{"NunationEndsTheJoin", u"\u0628\u064C\u0628", u"\uFE8F\uFE8F\u064C"}),
    [](const auto& info) { return std::string(info.param.name); });

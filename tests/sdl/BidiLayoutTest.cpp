#include "platform/sdl/BidiLayout.h"

#include <gtest/gtest.h>

#include "platform/Unicode.h"

namespace engine::sdl {
namespace {

// Every character 10 pixels wide: wrapping is then easy to predict.
void TenEach(const TextRun& run, std::vector<float>& advances) {
  advances.insert(advances.end(), run.text.size(), 10.f);
}

struct VisualRun {
  std::string text;
  bool rightToLeft;
  friend bool operator==(const VisualRun&, const VisualRun&) = default;
  friend std::ostream& operator<<(std::ostream& os, const VisualRun& r) {
    return os << (r.rightToLeft ? "RTL[" : "LTR[") << r.text << "]";
  }
};

std::vector<std::vector<VisualRun>> Layout(std::string_view utf8, float width = 0) {
  std::vector<std::vector<VisualRun>> lines;
  for (const TextLine& line : LayoutRightToLeft(Utf8ToUtf32(utf8), width, TenEach)) {
    lines.emplace_back();
    for (const TextRun& run : line)
      lines.back().push_back({Utf32ToUtf8(run.text), run.rightToLeft});
  }
  return lines;
}

struct Case {
  const char* name;
  const char* text;
  std::vector<VisualRun> visual;  // one line, left to right
};

class OneLine : public testing::TestWithParam<Case> {};

TEST_P(OneLine, RunsComeOutInDisplayOrderAndKeepTheirInsides) {
  const auto lines = Layout(GetParam().text);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], GetParam().visual);
}

INSTANTIATE_TEST_SUITE_P(
    RightToLeft, OneLine,
    testing::Values(
        // The first logical word stands rightmost; each number keeps its digits in order.
        Case{"PersianThenLatinDigits", "۱۲۳ 456", {{"456", false}, {" ", true}, {"۱۲۳", false}}},
        Case{"PlainPersian", "سلام دنیا", {{"سلام دنیا", true}}},
        // ZWNJ stays inside the run, so the shaper keeps the two halves of the word apart.
        Case{"Zwnj", "می\u200Cروم", {{"می\u200Cروم", true}}},
        Case{"LatinInsidePersian",
             "بازی Town خوب",
             {{" خوب", true}, {"Town", false}, {"بازی ", true}}},
        Case{"TwoLatinWordsStayTogether",
             "من Hello World گفتم",
             {{" گفتم", true}, {"Hello World", false}, {"من ", true}}},
        Case{"PersianDigitsInSentence",
             "قیمت ۲۵ سکه",
             {{" سکه", true}, {"۲۵", false}, {"قیمت ", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiLayout, WrapsInLogicalOrderWithinTheWidth) {
  // Three words of four letters: two fit in 90 pixels, the third goes below.
  const auto lines = Layout("یکدو سهچه پنجش", 90);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<VisualRun>{{"یکدو سهچه", true}}));
  EXPECT_EQ(lines[1], (std::vector<VisualRun>{{"پنجش", true}}));
}

TEST(BidiLayout, AWordWiderThanTheLineGetsALineOfItsOwn) {
  const auto lines = Layout("الف بلندترینکلمه ب", 60);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], (std::vector<VisualRun>{{"بلندترینکلمه", true}}));
}

TEST(BidiLayout, WrappedLinesReorderOnTheirOwn) {
  // "abc" ends the first line; the second line starts with Persian again.
  const auto lines = Layout("سلام abc دنیا", 80);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<VisualRun>{{"abc", false}, {"سلام ", true}}));
  EXPECT_EQ(lines[1], (std::vector<VisualRun>{{"دنیا", true}}));
}

TEST(BidiLayout, NewlinesStartParagraphsAndEmptyTextGivesOneEmptyLine) {
  EXPECT_EQ(Layout("الف\n\nب").size(), 3u);
  const auto empty = Layout("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_TRUE(empty[0].empty());
}

}  // namespace
}  // namespace engine::sdl

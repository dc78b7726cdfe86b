/*
 * Checks the conversions between UTF-8, UTF-16 and UTF-32 in three ways: well-formed text must
 * survive every route, a few characters must give exact code units, and ill-formed input must
 * yield U+FFFD without losing the valid text around it.
 */
#include "platform/Unicode.h"

#include <gtest/gtest.h>

#include <string>

using engine::Utf16ToUtf32;
using engine::Utf16ToUtf8;
using engine::Utf32ToUtf16;
using engine::Utf32ToUtf8;
using engine::Utf8ToUtf16;
using engine::Utf8ToUtf32;

TEST(Unicode, WellFormedTextRoundTripsThroughEveryForm) {
  // One code point of each UTF-8 length, including the edges of each range.
  const std::u32string text =
      U"a\u007F\u0080\u06CC\u07FF\u0800\uD7FF\uE000\uFFFD\uFFFF"
      U"\U00010000\U0001F600\U0010FFFF سلام";
  // U+D7FF and U+E000 sit on either side of the surrogate range. U+FFFD is here as ordinary text,
  // which has to come back unchanged.
  const std::string utf8 = Utf32ToUtf8(text);
  const std::u16string utf16 = Utf32ToUtf16(text);
  EXPECT_EQ(Utf8ToUtf32(utf8), text);
  EXPECT_EQ(Utf16ToUtf32(utf16), text);
  EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
  EXPECT_EQ(utf16.size(), text.size() + 3);  // three code points need surrogate pairs
}

TEST(Unicode, EncodesToTheStandardBytes) {
  // 0x6CC is 11011 001100 in binary: 0xC0 + 0x1B gives DB and 0x80 + 0x0C gives 8C.
  EXPECT_EQ(Utf32ToUtf8(U"\u06CC"), "\xDB\x8C");
  EXPECT_EQ(Utf32ToUtf8(U"\u20AC"), "\xE2\x82\xAC");
  EXPECT_EQ(Utf32ToUtf8(U"\U0001F600"), "\xF0\x9F\x98\x80");
  // 0x1F600 - 0x10000 is 0xF600; its upper ten bits, 0x3D, are added to D800 and its lower ten,
  // 0x200, to DC00.
  EXPECT_EQ(Utf32ToUtf16(U"\U0001F600"), u"\xD83D\xDE00");
}

struct MalformedUtf8 {
  const char* name;
  std::string bytes;
  std::u16string expected;
};

class MalformedUtf8Test : public testing::TestWithParam<MalformedUtf8> {};

// Each maximal ill-formed subsequence becomes one U+FFFD and decoding resumes right after it.
TEST_P(MalformedUtf8Test, BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().bytes), GetParam().expected);
  EXPECT_EQ(Utf8ToUtf32(GetParam().bytes), Utf16ToUtf32(GetParam().expected));
}

// E2 82 is a valid beginning, so the pair gives one U+FFFD. E0 cannot be followed by 80, so there
// each byte gives its own; ED A0 and F4 90 fail the same way. Literals are split where a following
// letter would be read as another hex digit, and the NUL case passes its length because the text
// would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedUtf8Test,
    testing::Values(MalformedUtf8{"LoneContinuation",
                                  "a\x80"
                                  "b",
                                  u"a\uFFFDb"},
                    MalformedUtf8{"TruncatedAtEnd", "a\xE2\x82", u"a\uFFFD"},
                    MalformedUtf8{"TruncatedBeforeAscii",
                                  "\xE2\x82"
                                  "a",
                                  u"\uFFFDa"},
                    MalformedUtf8{"TruncatedBeforeLead", "\xF0\x9F\xDB\x8C", u"\uFFFD\u06CC"},
                    MalformedUtf8{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    MalformedUtf8{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                    MalformedUtf8{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    MalformedUtf8{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    MalformedUtf8{"InvalidLeads", "\xF5\xFF\xFE", u"\uFFFD\uFFFD\uFFFD"},
                    MalformedUtf8{"NulIsText", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Unicode, LoneSurrogatesBecomeReplacementCharacters) {
  // In order: a high surrogate cut off by "a", two low ones with nothing before them to pair with,
  // a proper pair, and a high one at the end.
  const std::u16string lone =
      u"\xD83D"
      u"a\xDE00\xDE00\xD83D\xDE00\xD83D";
  EXPECT_EQ(Utf16ToUtf32(lone), U"\uFFFDa\uFFFD\uFFFD\U0001F600\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(lone), Utf32ToUtf8(U"\uFFFDa\uFFFD\uFFFD\U0001F600\uFFFD"));
}

TEST(Unicode, CodePointsThatAreNotCharactersBecomeReplacementCharacters) {
  // A surrogate, the first value past U+10FFFF and the largest 32-bit value; each becomes one
  // U+FFFD, which is EF BF BD in UTF-8.
  const std::u32string bad = {U'a', 0xD800, 0x110000, 0xFFFFFFFF, U'b'};
  EXPECT_EQ(Utf32ToUtf16(bad), u"a\uFFFD\uFFFD\uFFFDb");
  EXPECT_EQ(Utf32ToUtf8(bad),
            "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

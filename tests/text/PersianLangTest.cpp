/*
 * Checks which component PersianLang::Instance points at as components come and go, that
 * conversion works before the world has stepped, and how GetLines reorders text split at dollar
 * signs. Instance is shared by all tests, so each one builds its own TestWorld and adds components
 * through AddPersianLang.
 */
#include "text/PersianLang.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

using Quenno::PersianLang;

namespace {

PersianLang& AddPersianLang(TestWorld& t) {
  return t.world.CreateObject("PersianLang").AddComponent<PersianLang>();
}

}  // namespace

TEST(PersianLang, InstanceIsTheNewestLiveComponent) {
  {
    TestWorld t;
    PersianLang& first = AddPersianLang(t);
    EXPECT_EQ(PersianLang::Instance, &first);
    PersianLang& second = AddPersianLang(t);
    EXPECT_EQ(PersianLang::Instance, &second);
    t.world.Destroy(first.gameObject());
    t.Step();
    EXPECT_EQ(PersianLang::Instance, &second);  // the older one leaving keeps the newer
    t.world.Destroy(second.gameObject());
    t.Step();
    EXPECT_EQ(PersianLang::Instance, nullptr);
    // Still alive when the scope closes, so the world's own teardown has to clear Instance.
    AddPersianLang(t);
  }
  EXPECT_EQ(PersianLang::Instance, nullptr);  // gone with its world
}

TEST(PersianLang, ConvertsBeforeItHasStarted) {
  TestWorld t;
  AddPersianLang(t);
  // Beh then dal come out as final dal, then initial beh: joined forms in left-to-right visual
  // order.
  EXPECT_EQ(PersianLang::Instance->convertor.DisplayPersianText(u"\u0628\u062F"), u"\uFEAA\uFE91");
  EXPECT_EQ(PersianLang::Instance->GetText(u"\u0628 12"), u"12 \uFE8F");
}

struct LinesCase {
  const char* name;
  std::u16string text;
  std::u16string lines;
};

class GetLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(GetLinesTest, ReversesThePiecesBetweenDollarSigns) {
  TestWorld t;
  EXPECT_EQ(AddPersianLang(t).GetLines(GetParam().text), GetParam().lines);
}

// Every piece ends in a newline, even an empty one: "$a$$" splits into "", "a", "", "" and is
// written from the last to the first.
INSTANTIATE_TEST_SUITE_P(Cases, GetLinesTest,
                         testing::Values(LinesCase{"ThreePieces", u"a$b$c", u"c\nb\na\n"},
                                         LinesCase{"NoDollar", u"\u0628 1", u"\u0628 1\n"},
                                         LinesCase{"Empty", u"", u"\n"},
                                         LinesCase{"EmptyPiecesKept", u"$a$$", u"\n\na\n\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

#include "platform/sdl/RunShaper.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/Log.h"
#include "platform/Unicode.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"

namespace engine::sdl {
namespace {

// Lines are broken by the shaper's advances and drawn by the font library: the two must agree
// on a text's width, or a line that "fits" spills out of its box.
TEST(RunShaper, AdvancesAddUpToTheDrawnWidth) {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  RunShaper shaper;
  struct Case {
    const char* text;
    bool latin, rightToLeft;
    int size;
  };
  for (const Case& c : {Case{"رحیم از خانه بیرون آمد و به سمت بازار رفت", false, true, 40},
                        Case{"می\u200Cخواهم به خانه\u200Cام بروم ۱۲۳", false, true, 28},
                        Case{"Shift and the Town of 1402", true, false, 36}}) {
    SCOPED_TRACE(c.text);
    TTF_Font* font = fonts.Get(c.latin, c.size);
    ASSERT_TRUE(font);
    TTF_SetFontDirection(font, c.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, c.latin ? "Latn" : "Arab");
    int drawn = 0, height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, c.text, &drawn, &height), 0);
    const std::u32string text = Utf8ToUtf32(c.text);
    std::vector<float> advances;
    shaper.Advances(text, c.latin, c.rightToLeft, c.size, advances);
    ASSERT_EQ(advances.size(), text.size());
    const float sum = std::accumulate(advances.begin(), advances.end(), 0.f);
    EXPECT_NEAR(sum, static_cast<float>(drawn), 0.02f * static_cast<float>(drawn) + 2);
  }
}

}  // namespace
}  // namespace engine::sdl

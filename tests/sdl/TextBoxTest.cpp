#include <gtest/gtest.h>

#include "content/TextBox.h"
#include "platform/Log.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {
namespace {

std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + word;
  return text;
}

// Text is set into its box: wrapped to its width, and lines past its height left out, so
// that no text (however long) draws outside its box or costs more than the box holds.
struct TextBox : testing::Test {
  SdlSession session{true};
  Log log;
  FontSet fonts{log};
  TextPainter painter{nullptr, fonts};
};

TEST_F(TextBox, AHugeLineIsSetWithinItsBox) {
  for (const bool rightToLeft : {true, false}) {
    const SurfacePtr picture = painter.Render(Words(100000, rightToLeft ? "سلام" : "hello"),
                                              {36, 868, TextAlignment::Right, rightToLeft, 240});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 868);
    EXPECT_LE(picture->h, 240);
    EXPECT_GT(picture->h, 3 * 36) << "the box's lines are used";
  }
}

TEST_F(TextBox, PlainTextWrapsAtSpaces) {
  const SurfacePtr one = painter.Render("hello", {36, 150, TextAlignment::Left, false});
  const SurfacePtr three =
      painter.Render("hello hello hello", {36, 150, TextAlignment::Left, false});
  ASSERT_TRUE(one && three);
  EXPECT_EQ(three->w, 150);
  EXPECT_GT(three->h, 2 * one->h);
}

TEST_F(TextBox, AWordWiderThanTheBoxIsCutAtItsEdge) {
  const SurfacePtr picture =
      painter.Render(std::string(2000, 'w'), {36, 400, TextAlignment::Left, false, 60});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 400);
  EXPECT_LE(picture->h, 60);
}

// The checker's estimate of what the dialogue box holds is cautious: a line that long is
// drawn whole, in the box's inner place as the interface painter sets it.
TEST_F(TextBox, WhatTheCheckerLetsThroughIsDrawnWhole) {
  const content::TextBox& box = content::kDialogueLineBox;
  const std::size_t letters = box.LettersThatFit();
  std::string line;
  for (std::size_t i = 0; i + 5 <= letters; i += 5) line += (i ? " " : "") + std::string("شمشم");
  const int width = static_cast<int>(box.width) - 32, height = static_cast<int>(box.height);
  const SurfacePtr whole =
      painter.Render(line, {static_cast<int>(box.fontSize), width, TextAlignment::Right, true});
  ASSERT_TRUE(whole);
  EXPECT_LE(whole->h, height) << letters << " letters do not fit";
}

}  // namespace
}  // namespace engine::sdl

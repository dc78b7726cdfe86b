#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// A stretch of text that reads in one direction, in logical order (the shaper turns a
// right-to-left run around itself).
struct TextRun {
  std::u32string text;
  bool rightToLeft = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// One line's runs in visual order, left to right.
using TextLine = std::vector<TextRun>;

// Pixel width of a run as the font shapes it.
using RunMeasure = std::function<float(const TextRun&)>;

// Lays out a right-to-left paragraph: splits it into direction runs, wraps it at spaces in
// logical order so that no line is wider than maxWidth (0 or less: no wrapping; a word wider
// than the line gets a line of its own) and orders each line's runs for display. Newlines
// start new paragraphs. Lines past `maxLines` are not laid out.
std::vector<TextLine> LayoutRightToLeft(std::u32string_view text, float maxWidth,
                                        const RunMeasure& measure,
                                        size_t maxLines = static_cast<size_t>(-1));

}  // namespace engine::sdl

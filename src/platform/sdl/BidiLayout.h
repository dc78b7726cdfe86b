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

// Appends the pixel advance of each code unit of a run as the font shapes it (a cluster's on
// its first unit).
using RunAdvances = std::function<void(const TextRun&, std::vector<float>&)>;

// Lays out a right-to-left paragraph: splits it into direction runs, shapes each once, wraps
// it at spaces in logical order so that no line is wider than maxWidth (0 or less: no
// wrapping; a word wider than the line gets a line of its own) and orders each line's runs for
// display. Newlines start new paragraphs. Lines past `maxLines` are not laid out.
std::vector<TextLine> LayoutRightToLeft(std::u32string_view text, float maxWidth,
                                        const RunAdvances& advances,
                                        size_t maxLines = static_cast<size_t>(-1));

}  // namespace engine::sdl

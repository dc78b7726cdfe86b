#include "content/TextBox.h"

#include <algorithm>

namespace content {
namespace {

constexpr float kMargin = 16;        // each side, kept free by the painter
constexpr float kWideLetter = 0.7f;  // of the size: as wide as the widest letters
constexpr float kLineSkip = 1.6f;    // of the size, from one line to the next
constexpr float kLineHeight = 2.2f;  // of the size: a line's own height, marks included

}  // namespace

std::size_t TextBox::LettersThatFit() const {
  const float perLine = std::max(0.f, width - 2 * kMargin) / (kWideLetter * fontSize);
  const float lines = 1 + std::max(0.f, height - kLineHeight * fontSize) / (kLineSkip * fontSize);
  return static_cast<std::size_t>(perLine) * static_cast<std::size_t>(lines);
}

}  // namespace content

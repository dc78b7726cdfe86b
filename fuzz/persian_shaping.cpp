// Arbitrary UTF-16 through letter shaping: nothing may crash, read out of bounds or grow the
// text, and mirroring may only reorder what shaping produced.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/PersianChar.h"

namespace {

// Two bytes to a code unit, low byte first; an odd last byte is dropped.
std::u16string CodeUnits(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return text;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const PersianChar shaper;
  const std::u16string text = CodeUnits(data, size);

  const std::u16string shaped = shaper.reshape(text);
  Require(shaped.size() <= text.size());

  std::u16string shown = shaper.DisplayPersianText(text);
  Require(shown.size() == shaped.size());
  std::u16string sortedShaped = shaped;
  std::sort(sortedShaped.begin(), sortedShaped.end());
  std::sort(shown.begin(), shown.end());
  Require(shown == sortedShaped);

  Require(shaper.reshape_browser(text).size() == shaped.size());
  Require(shaper.reshape_reverse(text).size() <= text.size());
  return 0;
}

/*
 * Runs one line through FriBidi in UTF-32 and returns UTF-16, so that tests can compare a shaper's
 * output with it.
 */
#include "text/FriBidiOracle.h"

#include <fribidi.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/Unicode.h"

std::u16string FriBidiVisual(std::u16string_view logical) {
  std::u32string text = engine::Utf16ToUtf32(logical);
  if (text.empty()) return {};
  std::vector<FriBidiChar> in(text.begin(), text.end());
  std::vector<FriBidiChar> out(in.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (!fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &direction, out.data(),
                       nullptr, nullptr, nullptr))
    throw std::runtime_error("fribidi_log2vis failed");
  // Dropping the filler can make the result shorter than the input: lam and alef leave one
  // ligature.
  std::erase(out, FriBidiChar{0xFEFF});
  return engine::Utf32ToUtf16(std::u32string(out.begin(), out.end()));
}

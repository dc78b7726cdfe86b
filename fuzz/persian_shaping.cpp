// Arbitrary UTF-16 through letter shaping: nothing may crash, read out of bounds or grow the
// text, and laying it out may only reorder what shaping produced (and turn a bracket or a
// quotation mark into its mirror image). The same bytes also go the way
// of a gift reply, UTF-8 decoded and then shaped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Unicode.h"
#include "text/BidiClass.h"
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

// A character and its mirror image count as one.
std::u16string Canonical(std::u16string text) {
  for (char16_t& c : text) c = static_cast<char16_t>(std::min<char32_t>(c, text::MirrorOf(c)));
  std::sort(text.begin(), text.end());
  return text;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

// The text is handed over in a buffer of exactly its size, so that the sanitizer sees any read
// past its end (a string's terminator would hide one).
void CheckShaping(const PersianChar& shaper, const std::u16string& units) {
  const auto exact = std::make_unique<char16_t[]>(units.size());
  std::copy(units.begin(), units.end(), exact.get());
  const std::u16string_view text(exact.get(), units.size());

  const std::u16string shaped = shaper.reshape(text);
  Require(shaped.size() <= text.size());

  const std::u16string shown = shaper.DisplayPersianText(text);
  Require(shown.size() == shaped.size());
  Require(Canonical(shown) == Canonical(shaped));

  Require(shaper.reshape_browser(text).size() == shaped.size());
  Require(shaper.reshape_reverse(text).size() <= text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const PersianChar shaper;
  CheckShaping(shaper, CodeUnits(data, size));

  // Decoding replaces what is malformed, so what it yields is well formed and converts back.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string decoded = engine::Utf8ToUtf16(bytes);
  Require(engine::Utf8ToUtf16(engine::Utf16ToUtf8(decoded)) == decoded);
  CheckShaping(shaper, decoded);
  return 0;
}

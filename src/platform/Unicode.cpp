/*
 * Converts text between UTF-8, UTF-16 and UTF-32 by way of single code points. Each public
 * function pairs a reader with an appender and hands both to Convert, which loops until the input
 * is used up. Malformed input does not stop a conversion: the readers put the replacement
 * character in its place and go on.
 */
#include "platform/Unicode.h"

#include <cstdint>

namespace engine {
namespace {

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
// Surrogates are excluded because they are halves of UTF-16 pairs, not characters of their own.
bool IsScalar(char32_t c) {
  return c <= 0x10FFFF && !IsSurrogate(c);
}

// Reads one code point at text[i] and advances i past it. A malformed sequence advances past
// its maximal valid prefix only (at least one byte), so the next byte starts afresh.
char32_t NextFromUtf8(std::string_view text, size_t& i) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests.
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  int length;
  char32_t c;
  // The bounds of the second byte rule out overlong forms, surrogates and values past U+10FFFF.
  uint8_t lo = 0x80, hi = 0xBF;
  // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the replacement.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;
    // ED A0 80 would decode to the surrogate 0xD800, so the second byte must stay below 0xA0.
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return kReplacementCharacter;
  }
  for (int k = 1; k < length; ++k) {
    // The offending byte is not consumed: E2 82 41 gives one replacement character, then the
    // letter A.
    if (i >= text.size() || byte(i) < lo || byte(i) > hi) return kReplacementCharacter;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = (c << 6) | (byte(i++) & 0x3F);
    // The narrowed bounds hold for the second byte only.
    lo = 0x80, hi = 0xBF;
  }
  return c;
}

char32_t NextFromUtf16(std::u16string_view text, size_t& i) {
  const char32_t unit = text[i++];
  if (!IsSurrogate(unit)) return unit;
  // A high surrogate without a low one after it uses up just itself, so the next unit is still
  // read normally.
  if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
    const char32_t low = text[i++];
    // Each half carries ten bits above the offset: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  return kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Splits the bits 4, 6 and 6: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacementCharacter;
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // What remains fits in 20 bits, ten for each half: 0x1F600 leaves 0xF600, which gives D83D and
    // DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// The reader must advance i by at least one each time, or the loop would not end.
template <class Out, class In, class Next, class Append>
Out Convert(In text, Next next, Append append) {
  Out out;
  // Only a first guess at the size, as the output can grow past it: one UTF-16 unit may take three
  // UTF-8 bytes.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) append(out, next(text, i));
  return out;
}

char32_t NextFromUtf32(std::u32string_view text, size_t& i) {
  const char32_t c = text[i++];
  return IsScalar(c) ? c : kReplacementCharacter;
}

// Needs no check of its own, since the readers paired with it have already replaced invalid
// values.
void AppendUtf32(std::u32string& out, char32_t c) {
  out += c;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  return Convert<std::u16string>(text, NextFromUtf8, AppendUtf16);
}

std::string Utf16ToUtf8(std::u16string_view text) {
  return Convert<std::string>(text, NextFromUtf16, AppendUtf8);
}

std::u32string Utf8ToUtf32(std::string_view text) {
  return Convert<std::u32string>(text, NextFromUtf8, AppendUtf32);
}

std::string Utf32ToUtf8(std::u32string_view text) {
  return Convert<std::string>(text, NextFromUtf32, AppendUtf8);
}

std::u32string Utf16ToUtf32(std::u16string_view text) {
  return Convert<std::u32string>(text, NextFromUtf16, AppendUtf32);
}

std::u16string Utf32ToUtf16(std::u32string_view text) {
  return Convert<std::u16string>(text, NextFromUtf32, AppendUtf16);
}

}  // namespace engine

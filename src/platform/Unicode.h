#pragma once

#include <string>
#include <string_view>

// Conversions between the game's UTF-8 content and the UTF-16 / UTF-32 text that shaping and
// fonts work on. Malformed input never fails: each maximal ill-formed subsequence becomes one
// U+FFFD, as the Unicode standard recommends, so no byte of input can make a conversion throw
// or read out of bounds.

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);
std::u32string Utf16ToUtf32(std::u16string_view text);
std::u16string Utf32ToUtf16(std::u32string_view text);

}  // namespace engine

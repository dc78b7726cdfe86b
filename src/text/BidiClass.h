#pragma once

#include <cstdint>

namespace text {

// The bidirectional character types that a line without explicit embeddings needs.
enum class Bidi : uint8_t { L, R, AL, EN, ES, ET, AN, CS, NSM, BN, B, S, WS, ON };

// The type of a code point: exact for the Latin, Arabic and general punctuation blocks and
// the presentation forms; other scripts are taken as left to right, symbols as neutral.
Bidi BidiClassOf(char32_t c);
// The mirrored glyph of a character drawn right to left; c itself when it has none.
char32_t MirrorOf(char32_t c);
// The closing partner of an opening paired bracket; 0 for any other character.
char32_t ClosingBracketOf(char32_t c);
bool IsClosingBracket(char32_t c);

}  // namespace text

#pragma once

#include <string>
#include <string_view>

namespace text {

// One line of a right-to-left paragraph in the order a left-to-right widget must draw it:
// runs of Latin text and numbers (with their separators) keep their reading order inside the
// right-to-left text, brackets pair up, and what is drawn right to left is mirrored
// ("(" becomes ")", "«" becomes "»"). A letter keeps the marks that follow it after it, and a
// surrogate pair stays whole. No embedding controls: they are ignored like other invisibles.
std::u16string VisualOrder(std::u16string_view line);

}  // namespace text

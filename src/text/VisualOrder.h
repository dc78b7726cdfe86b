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
// The same, appended to `out`; as long as a line is of the same length as the longest one
// its thread laid out before, and `out` has room, this allocates nothing. The visual line
// has as many code units as `line`.
void AppendVisualOrder(std::u16string_view line, std::u16string& out);

}  // namespace text

#pragma once

#include <string>
#include <string_view>

// What FriBidi shows for one line of a right-to-left paragraph: reordered, joined and shaped
// into presentation forms, without the U+FEFF filler it leaves beside a lam-alef ligature.
std::u16string FriBidiVisual(std::u16string_view logical);

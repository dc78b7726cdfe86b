#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Every number a player reads goes through here, so the screen shows Persian digits like the
// story's texts; what is stored and computed stays an integer. Negative values keep a leading
// "-"; `width` pads with zeros on the left to at least that many digits.
std::string PersianNumber(int64_t value, int width = 0);
// `text` with each ASCII digit replaced by its Persian form and everything else kept.
std::string PersianDigits(std::string_view text);

}  // namespace engine

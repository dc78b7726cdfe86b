#pragma once

#include <string>

#include "CodeStore.h"

namespace gifts {

inline constexpr size_t kLongestStoredCode = 64;
inline constexpr size_t kLongestDialledCode = 20;  // the phone's screen
inline constexpr size_t kMostGifts = 10;           // the game drops the rest of a reply

// Why the entry cannot be stored and served in the reply format; empty when it can.
std::string CheckStorable(const CodeEntry& entry);
// Why a player could not use the entry (a code the phone cannot dial, gifts the game drops
// or ignores); empty when every part of it reaches the player.
std::string CheckPlayable(const CodeEntry& entry);

}  // namespace gifts

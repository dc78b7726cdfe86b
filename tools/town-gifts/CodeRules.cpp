/*
 * Checks a code entry against two sets of limits, each function returning the first broken rule as
 * a sentence. CheckStorable guards storage and the reply format, CheckPlayable what the phone and
 * the game accept. Neither calls the other, so an entry that must meet both sets needs both calls.
 */
#include "CodeRules.h"

namespace gifts {
namespace {

bool BreaksTheFormat(const std::string& reason) {
  if (reason.find('\r') != std::string::npos) return true;
  // Here line is the index where a line starts. In "a\n---" the newline is at 1, so the next
  // compare starts at 2 and matches. A trailing newline leaves line equal to the size, where
  // compare sees an empty rest.
  for (size_t line = 0; line != std::string::npos;) {
    if (reason.compare(line, 3, "---") == 0) return true;
    line = reason.find('\n', line);
    if (line != std::string::npos) ++line;
  }
  return false;
}

bool IsCoins(const Gift& gift) {
  return gift.category == -1 || gift.category == -10;
}

}  // namespace

std::string CheckStorable(const CodeEntry& entry) {
  if (entry.code.empty() || entry.code.size() > kLongestStoredCode)
    return "a code has 1 to " + std::to_string(kLongestStoredCode) + " bytes";
  // Read as unsigned, UTF-8 bytes from 0x80 up do not turn negative and pass for control
  // characters.
  for (unsigned char c : entry.code)
    if (c < 0x20 || c == 0x7F) return "a code holds no control characters";
  if (entry.usesLeft < 1) return "a code is used at least once";
  if (entry.gifts.empty()) return "a code gives at least one gift";
  if (entry.expiresAt < 0) return "a code expires after 1970";
  for (const Gift& gift : entry.gifts)
    if (BreaksTheFormat(gift.reason))
      return "a reason has no carriage return and no line beginning with \"---\"";
  return {};
}

std::string CheckPlayable(const CodeEntry& entry) {
  if (entry.code.size() > kLongestDialledCode)
    return "the phone dials at most " + std::to_string(kLongestDialledCode) + " keys";
  if (entry.code.empty() || entry.code[0] != '*') return "a gift code begins with *";
  if (entry.code.find_first_not_of("0123456789*#") != std::string::npos)
    return "the phone has only the keys 0 to 9, * and #";
  if (entry.gifts.size() > kMostGifts)
    return "the game takes at most " + std::to_string(kMostGifts) + " gifts from one code";
  for (const Gift& gift : entry.gifts)
    if (IsCoins(gift) && gift.value <= 0) return "a coin gift (category -1 or -10) is positive";
  return {};
}

}  // namespace gifts

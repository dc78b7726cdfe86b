#include "platform/PersianDigits.h"

namespace engine {

std::string PersianDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    if (c < '0' || c > '9') {
      out += c;
      continue;
    }
    // U+06F0 + d in UTF-8: DB B0 .. DB B9.
    out += '\xDB';
    out += static_cast<char>(0xB0 + (c - '0'));
  }
  return out;
}

std::string PersianNumber(int64_t value, int width) {
  // The magnitude as unsigned, so the most negative value has one too.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return PersianDigits(value < 0 ? "-" + digits : digits);
}

}  // namespace engine

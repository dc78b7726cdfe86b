#pragma once

#include <cmath>
#include <cstdint>

namespace FastFood {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// floating-point rounding mode. Values beyond 32 bits stop at its edges; not a number is 0.
inline int32_t RoundToEven(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest > 0.5) return static_cast<int32_t>(below + 1);
  if (rest < 0.5) return static_cast<int32_t>(below);
  return static_cast<int32_t>(std::fmod(below, 2) == 0 ? below : below + 1);
}

}  // namespace FastFood

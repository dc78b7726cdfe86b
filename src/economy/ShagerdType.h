/*
 * Gives each apprentice type a fixed number and a name for logs; a number outside the list is
 * named "None" too.
 */
#pragma once

#include <cstdint>

// The apprentice's type; stored by number.
enum class ShagerdType : int32_t { None = 0, Normal = 1, VIP = 2 };

inline const char* ShagerdTypeName(ShagerdType type) {
  switch (type) {
    case ShagerdType::Normal:
      return "Normal";
    case ShagerdType::VIP:
      return "VIP";
    case ShagerdType::None:
      break;
  }
  return "None";
}

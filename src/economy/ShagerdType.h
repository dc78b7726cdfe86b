#pragma once

#include <cstdint>

// The apprentice's type; stored by number.
enum class ShagerdType : int32_t { None = 0, Normal = 1, VIP = 2 };

/*
 * A new record starts with nothing collected, whichever constructor makes it; the default one has
 * no type.
 */
#pragma once

#include <cstdint>

#include "economy/ShagerdType.h"

// The apprentice's stored state.
struct Shagerd {
  Shagerd() = default;
  Shagerd(ShagerdType type, int32_t maxCoins) : Type(type), MaxCoins(maxCoins) {}

  ShagerdType Type = ShagerdType::None;
  int32_t MaxCoins = 0;
  int32_t CollectedCoins = 0;
};

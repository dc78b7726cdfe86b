#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace engine {

// A deterministic random source: the same seed gives the same draws on every platform (the
// generator is fixed by the language, the mapping to ranges is our own).
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}

  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine

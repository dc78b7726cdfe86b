#pragma once

namespace engine {

// The game's source of chance.
class Random {
 public:
  virtual ~Random() = default;

  // Uniform integer in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
  // Uniform float in [min, max].
  virtual float Range(float min, float max) = 0;
};

}  // namespace engine

#include "platform/SeededRandom.h"

#include <limits>

namespace engine {

int SeededRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  // Rejection keeps every value equally likely: drop the draws past the last whole span.
  const uint64_t limit =
      std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  uint64_t draw;
  do draw = engine_();
  while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float SeededRandom::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 reach both ends of the range.
  const float unit = static_cast<float>(engine_() >> 40) / static_cast<float>((1 << 24) - 1);
  return min + (max - min) * unit;
}

}  // namespace engine

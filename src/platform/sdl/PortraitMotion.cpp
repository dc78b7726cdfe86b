#include "platform/sdl/PortraitMotion.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::sdl {
namespace {

constexpr double kBreathPeriod = 3.6;   // seconds
constexpr double kBreathDepth = 0.008;  // of the figure's height
constexpr double kBlinkCycle = 4.2;     // seconds between blinks, on average
constexpr double kBlinkLength = 0.14;

// Where in its cycle a blink falls, varied per cycle so the blinks do not tick like a clock.
double BlinkStart(int64_t cycle) {
  uint64_t h = static_cast<uint64_t>(cycle) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return static_cast<double>(h % 1000) / 1000 * (kBlinkCycle - kBlinkLength);
}

}  // namespace

PortraitMotion PortraitMotion::At(double seconds) {
  const double breath = 1 + kBreathDepth * std::sin(2 * std::numbers::pi * seconds / kBreathPeriod);
  const auto cycle = static_cast<int64_t>(std::floor(seconds / kBlinkCycle));
  const double into = seconds - static_cast<double>(cycle) * kBlinkCycle - BlinkStart(cycle);
  return {static_cast<float>(breath), into >= 0 && into < kBlinkLength};
}

}  // namespace engine::sdl

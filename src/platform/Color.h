#pragma once

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

}  // namespace engine

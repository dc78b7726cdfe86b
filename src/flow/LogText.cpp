/*
 * Formats single values as log text; floating-point output does not depend on the locale.
 */
#include "flow/LogText.h"

#include <charconv>

namespace {

template <class T>
std::string Shortest(T value) {
  // A double's longest shortest form takes 24 characters, as in -2.2250738585072014e-308.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string LogText(bool value) {
  return value ? "True" : "False";
}
std::string LogText(int value) {
  return std::to_string(value);
}
std::string LogText(float value) {
  return Shortest(value);
}
std::string LogText(double value) {
  return Shortest(value);
}

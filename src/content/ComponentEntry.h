#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace content {

// Field values of a designer component (or of one record in its lists), as the scene file
// wrote them and its schema checked them. Object fields hold names of objects of the same
// scene file; resources hold resource names; choices hold the chosen name.
struct FieldSet {
  std::map<std::string, float, std::less<>> numbers;  // numbers, whole numbers, flags (0 / 1)
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::vector<std::string>, std::less<>> lists;
  std::map<std::string, std::array<float, 4>, std::less<>> colours;

  float Number(std::string_view key, float fallback) const;
  std::string Text(std::string_view key) const;  // empty when absent
  std::vector<std::string> List(std::string_view key) const;
};

// One designer component attached to a scene object: {"type": "ShowObject", ...fields}.
struct ComponentEntry : FieldSet {
  std::string type;
  std::map<std::string, std::vector<FieldSet>, std::less<>> records;
};

// An interface element in place of a world object: position's x and y are its screen point.
struct WidgetEntry {
  engine::Vector2 size{200, 100};
  std::array<float, 4> color{1, 1, 1, 0};
  std::string text;
  bool button = false;
};

}  // namespace content

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace FastFood {

// A menu item. Orders compare items by address, so the loaded menu must not be copied.
struct Item {
  std::string Name;
  std::string FarsiName;
  std::string Icon;                           // picture name
  std::array<float, 4> Color = {1, 1, 1, 1};  // r, g, b, a in 0..1
  int32_t Price = 0;
};

}  // namespace FastFood

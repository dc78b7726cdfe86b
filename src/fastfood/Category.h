/*
 * Plain data for one menu section; orders keep pointers into m_items, so that list must not
 * reallocate while they live.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fastfood/Item.h"

namespace FastFood {

struct Category {
  enum class Type : int32_t { Cake = 0, Chips = 1, Cigar = 2, Soda = 3, TeaCoffee = 4 };

  Type m_type = Type::Cake;
  std::vector<Item> m_items;  // menu order
  std::string FarsiName;
  std::string m_icon;  // picture name
};

}  // namespace FastFood

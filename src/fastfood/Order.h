#pragma once

#include <cstdint>
#include <vector>

#include "fastfood/Item.h"

namespace FastFood {

// One customer's order: menu items to be served in exactly this sequence. Items are the
// loaded menu's own records and are compared by address.
class Order {
 public:
  // `count` items, each drawn from the menu by the day's controller.
  explicit Order(int32_t count);

  std::vector<const Item*> Items;
  int32_t Index = 0;  // items served so far

  // The item wanted now; null once every item is served.
  const Item* GetCurrent() const;
  float GetRatio() const;
  bool IsOkItem(const Item& item) const;
  void DoneItem(const Item& item);
  bool IsDone() const;
};

}  // namespace FastFood

/*
 * Fills an order with random menu items and walks through them by Index, which each correct item
 * moves on by one until it reaches the item count.
 */
#include "fastfood/Order.h"

#include "fastfood/Core.h"

namespace FastFood {

Order::Order(int32_t count) {
  for (int32_t i = 0; i < count && Core::Instance; ++i)
    Items.push_back(&Core::Instance->GetRandom());
}

const Item* Order::GetCurrent() const {
  return Index < static_cast<int32_t>(Items.size()) ? Items[Index] : nullptr;
}

// An empty order counts as complete.
float Order::GetRatio() const {
  return Items.empty() ? 1.f : static_cast<float>(Index) / static_cast<float>(Items.size());
}

bool Order::IsOkItem(const Item& item) const {
  // After the last item GetCurrent is null, which equals no item's address, so Index cannot pass
  // the end.
  return GetCurrent() == &item;
}

void Order::DoneItem(const Item& item) {
  if (IsOkItem(item)) ++Index;
}

bool Order::IsDone() const {
  return Index == static_cast<int32_t>(Items.size());
}

}  // namespace FastFood

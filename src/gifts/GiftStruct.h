#pragma once

#include <cstdint>
#include <string>

namespace Norvane {

// One gift of a reply: its category, its value (for coins, how many) and why it is given.
struct GiftStruct {
  int32_t CategoryID = 0;
  int32_t ItemID = 0;
  std::string Reason;
  bool isFull = false;
};

}  // namespace Norvane

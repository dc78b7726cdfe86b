#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gifts/GiftStruct.h"

namespace Norvane {

// The gifts of one reply of the gift service, in its slots. Absent when the first line does
// not begin with "done". A record that breaks the format (a number line that is not a 32-bit
// integer, a reply that ends before the record's "---") ends the reading there: the records
// complete before it are kept, so a code the service has already spent still pays them.
struct GiftReply {
  static constexpr size_t kMostGifts = 10;
  using Slots = std::array<GiftStruct, kMostGifts>;

  std::optional<Slots> gifts;
  bool malformed = false;  // reading stopped at a broken record

  static GiftReply Parse(std::string_view body);
};

}  // namespace Norvane

// Arbitrary bytes as a gift service's reply: reading never crashes or reads out of bounds,
// takes at most ten gifts, fills the slots from the first without gaps, and what it read
// reads back the same once written out again in the reply format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "gifts/GiftReply.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string Written(const Norvane::GiftReply::Slots& gifts) {
  std::string body = "done\n";
  for (const Norvane::GiftStruct& g : gifts) {
    if (!g.isFull) break;
    body += std::to_string(g.CategoryID) + "\n" + std::to_string(g.ItemID) + "\n";
    if (!g.Reason.empty()) body += g.Reason + "\n";
    body += "---\n";
  }
  return body;
}

bool Same(const Norvane::GiftStruct& a, const Norvane::GiftStruct& b) {
  return a.isFull == b.isFull && a.CategoryID == b.CategoryID && a.ItemID == b.ItemID &&
         a.Reason == b.Reason;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A buffer of exactly the reply's size, so that the sanitizer sees any read past its end.
  const auto exact = std::make_unique<char[]>(size);
  std::copy(data, data + size, exact.get());
  const Norvane::GiftReply reply = Norvane::GiftReply::Parse(std::string_view(exact.get(), size));
  if (!reply.gifts) return 0;
  bool ended = false;
  for (const Norvane::GiftStruct& g : *reply.gifts) {
    Require(!(ended && g.isFull));
    ended |= !g.isFull;
  }
  const Norvane::GiftReply again = Norvane::GiftReply::Parse(Written(*reply.gifts));
  Require(again.gifts && !again.malformed);
  for (size_t i = 0; i < Norvane::GiftReply::kMostGifts; ++i)
    Require(Same((*again.gifts)[i], (*reply.gifts)[i]));
  return 0;
}

// Arbitrary bytes as menu.json.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzContentFile(data, size, [](content::ReadContext& ctx, const content::JsonValue& root) {
    // The list starts empty for each input, so categories read from one never reach the next.
    std::vector<FastFood::Category> menu;
    content::ReadMenu(ctx, root, menu);
  });
}

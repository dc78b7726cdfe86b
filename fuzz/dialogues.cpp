// Arbitrary bytes as one file of dialogues/.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzContentFile(data, size, [](content::ReadContext& ctx, const content::JsonValue& root) {
    content::ById<Vorra_DialogueData> dialogues;
    content::IdOrigins origins;
    content::ReadDialogueFile(ctx, root, dialogues, origins);
  });
}

// Arbitrary bytes as quests.json.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzContentFile(data, size, [](content::ReadContext& ctx, const content::JsonValue& root) {
    // What is read here is dropped at once; only the findings are checked afterwards.
    std::vector<New_QuestData> quests;
    content::ReadQuests(ctx, root, quests);
  });
}

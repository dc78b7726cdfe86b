// Arbitrary bytes as notes.json.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzContentFile(data, size, [](content::ReadContext& ctx, const content::JsonValue& root) {
    // Built anew for each input, so notes from an earlier one cannot affect it.
    NoteTexts notes;
    content::ReadNotes(ctx, root, notes);
  });
}

// Arbitrary bytes as one file of scenes/.
#include "ContentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzContentFile(data, size, [](content::ReadContext& ctx, const content::JsonValue& root) {
    content::SceneLayout scene;
    scene.name = "fuzzed";
    content::ReadScene(ctx, root, scene);
  });
}

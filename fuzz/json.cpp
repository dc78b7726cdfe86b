// Arbitrary bytes through the JSON reader every content file goes through: a parsed tree
// must name a place for each of its values, and every value's pointer must lead back to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "content/JsonTree.h"

namespace {

void CheckTree(const content::JsonValue& root, const content::JsonValue& value,
               const std::string& pointer) {
  Require(value.line >= 1 && value.column >= 1);
  Require(content::Resolve(root, pointer) == &value);
  Require(content::Describe(value).find('\n') == std::string::npos);
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    CheckTree(root, value.items[i], content::ChildPointer(pointer, i));
  }
  for (const content::JsonMember& member : value.members) {
    // A key met twice resolves to its first place; the root is written "/", which an empty
    // key of the root would also be.
    if (value.Member(member.key) != &member.value) continue;
    if (member.key.empty() && &value == &root) continue;
    CheckTree(root, member.value, content::ChildPointer(pointer, member.key));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  content::Diagnostics found;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const content::JsonDocument doc = content::ParseJson(text, "fuzzed.json", found);
  if (doc.parsed) {
    CheckTree(doc.root, doc.root, "/");
  } else {
    Require(content::HasErrors(found));
  }
  return 0;
}

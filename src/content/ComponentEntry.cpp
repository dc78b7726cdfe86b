/*
 * Looks up a component's fields by key, with numbers, texts and lists kept apart, and hands back a
 * default for a missing key.
 */
#include "content/ComponentEntry.h"

namespace content {

float FieldSet::Number(std::string_view key, float fallback) const {
  // A stored 0 is returned as it is; only an absent key gives the fallback.
  const auto it = numbers.find(key);
  return it == numbers.end() ? fallback : it->second;
}

std::string FieldSet::Text(std::string_view key) const {
  const auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

std::vector<std::string> FieldSet::List(std::string_view key) const {
  const auto it = lists.find(key);
  return it == lists.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace content

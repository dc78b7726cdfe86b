/*
 * Loads a portrait's animation list from JSON and answers which picture shows an animation. Load
 * reads the text, parses it, and has the whole document checked before anything is stored, so the
 * copying code can take fields without testing them again. The lookups then work on the stored
 * list, comparing names exactly.
 */
#include "platform/SkeletonData.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace engine {
namespace {

using nlohmann::json;

bool NonEmptyText(const json& object, const char* field) {
  // The order matters: indexing a const JSON object by a missing key is undefined, so `contains`
  // must come first.
  return object.contains(field) && object[field].is_string() &&
         !object[field].get<std::string>().empty();
}

// Returns the first fault with its place, such as "/animations/2/picture: expected a text", or
// empty. An empty list passes, and so do duplicate names, of which FindAnimation returns the
// first.
std::string AnimationsFault(const json& list) {
  if (!list.is_array()) return "/animations: expected a list of animations";
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = "/animations/" + std::to_string(i);
    const json& a = list[i];
    if (!a.is_object()) return at + ": expected an object";
    for (const auto& [key, value] : a.items())
      if (key != "name" && key != "picture" && key != "blink")
        return at + ": unknown field \"" + key + "\"";
    for (const char* field : {"name", "picture"})
      if (!NonEmptyText(a, field)) return at + "/" + field + ": expected a text";
    if (a.contains("blink") && !NonEmptyText(a, "blink")) return at + "/blink: expected a text";
  }
  return {};
}

// The first fault of the document, or empty when it is well formed.
std::string Fault(const json& doc) {
  if (!doc.is_object()) return "expected an object";
  for (const auto& [key, value] : doc.items())
    if (key != "animations" && key != "picture") return "unknown field \"" + key + "\"";
  if (!doc.contains("animations") && !doc.contains("picture"))
    return "expected \"animations\" or \"picture\"";
  if (doc.contains("picture") && !NonEmptyText(doc, "picture")) return "/picture: expected a text";
  return doc.contains("animations") ? AnimationsFault(doc["animations"]) : std::string();
}

}  // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const Animation& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

std::string_view SkeletonData::BlinkFor(std::string_view animation) const {
  const Animation* a = FindAnimation(animation);
  // Unlike PictureFor, there is no figure-wide fallback. The view points into this object's
  // strings, so it must not outlive them or a reload.
  return a ? std::string_view(a->blink) : std::string_view();
}

std::string_view SkeletonData::PictureFor(std::string_view animation) const {
  const Animation* a = FindAnimation(animation);
  return a ? std::string_view(a->picture) : std::string_view(picture);
}

bool SkeletonData::Load(const std::filesystem::path& file, std::string name, Log& log,
                        SkeletonData& out) {
  std::string fault;
  const std::optional<std::string> text = ReadRegularFile(file, kMaxContentFileBytes, fault);
  // With exceptions off, bad JSON yields a discarded value instead of throwing. An unread file
  // leaves a null document, and `fault` keeps the read error.
  const json doc = text ? json::parse(*text, nullptr, /*allow_exceptions=*/false) : json();
  if (text) fault = doc.is_discarded() ? "not valid JSON" : Fault(doc);
  if (!fault.empty()) {
    log.Error("Skeleton data '" + name + "' (" + file.string() + "): " + fault);
    return false;
  }
  // Nothing before this point writes to `out`, which is what leaves it untouched on failure.
  out.name = std::move(name);
  out.animations.clear();
  // "animations" may be absent when "picture" is given, so the list then stays empty.
  if (doc.contains("animations"))
    for (const json& a : doc["animations"])
      out.animations.push_back({a["name"].get<std::string>(), a["picture"].get<std::string>(),
                                a.value("blink", std::string())});
  out.picture = doc.value("picture", std::string());
  return true;
}

}  // namespace engine

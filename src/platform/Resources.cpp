/*
 * Turns a resource's kind and name into a file under the content folder, and loads clips and
 * skeleton data from there. Find checks the name and tries the extensions silently; Locate wraps
 * it and logs why nothing came back. Both loaders look in their own map first, then go through
 * Locate and read the file. Only successful loads are kept, so a failed name is looked up, and
 * logged, again at the next request.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"

namespace engine {
namespace {

struct Layout {
  const char* folder;
  std::array<const char*, 2> extensions;  // tried in order; null ends the list
};

Layout LayoutOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Audio:
      return {"audio", {".wav", ".ogg"}};
    case ResourceKind::Picture:
      return {"art", {".png", ".svg"}};
    case ResourceKind::Portrait:
      return {"portraits", {".json", nullptr}};
  }
  return {"", {nullptr, nullptr}};
}

// Names come from authored content and may name a subfolder ("voice/q01_1"). Absolute names,
// drive prefixes, back slashes and "." or ".." segments could reach outside the folder.
bool SafeName(std::string_view name) {
  // The explicit length brings in the NUL, where a plain literal would end.
  if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  // Walks the segments between slashes. The empty-segment test also refuses an empty name, a
  // leading or trailing slash and a doubled one; "voice/q01_1" passes as "voice" and "q01_1".
  for (size_t begin = 0;;) {
    const size_t end = std::min(name.find('/', begin), name.size());
    const std::string_view segment = name.substr(begin, end - begin);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == name.size()) return true;
    begin = end + 1;
  }
}

// For a picture named "tree" this gives "art/tree.png or .svg".
std::string Expected(ResourceKind kind, std::string_view name) {
  Layout layout = LayoutOf(kind);
  std::string text = std::string(layout.folder) + "/" + std::string(name) + layout.extensions[0];
  if (layout.extensions[1]) text += std::string(" or ") + layout.extensions[1];
  return text;
}

}  // namespace

std::string_view ResourceKindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Audio:
      return "Audio clip";
    case ResourceKind::Picture:
      return "Picture";
    case ResourceKind::Portrait:
      return "Skeleton data";
  }
  return "Resource";
}

std::optional<std::filesystem::path> Resources::Find(ResourceKind kind,
                                                     std::string_view name) const {
  if (!SafeName(name)) return std::nullopt;
  const Layout layout = LayoutOf(kind);
  // The first extension with a file wins, so NAME.wav hides NAME.ogg.
  for (const char* extension : layout.extensions) {
    if (!extension) break;
    std::filesystem::path candidate = root_ / layout.folder / (std::string(name) + extension);
    // With an error code, a failed check gives false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Locate(ResourceKind kind,
                                                       std::string_view name) const {
  const std::string what = std::string(ResourceKindName(kind)) + " '" + std::string(name) + "'";
  // Find refuses these names too, but its empty result looks the same as for a missing file;
  // testing here gives the log its own reason.
  if (!SafeName(name)) {
    log_->Error(what + " refused: the name would reach outside the content folder");
    return std::nullopt;
  }
  auto file = Find(kind, name);
  if (!file)
    log_->Error(what + " not found: expected " + Expected(kind, name) + " in " + root_.string());
  return file;
}

AudioClipPtr Resources::LoadAudioClip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const auto file = Locate(ResourceKind::Audio, name);
  if (!file) return nullptr;
  const auto length = ReadAudioLength(*file);
  if (!length) {
    log_->Error("Audio clip '" + std::string(name) + "' (" + file->string() +
                "): not a WAV or Ogg Vorbis file");
    return nullptr;
  }
  auto clip = std::make_shared<const AudioClip>(AudioClip{std::string(name), *length, *file});
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const SkeletonData> Resources::LoadSkeletonData(std::string_view name) {
  if (auto it = skeletons_.find(name); it != skeletons_.end()) return it->second;
  const auto file = Locate(ResourceKind::Portrait, name);
  if (!file) return nullptr;
  auto data = std::make_shared<SkeletonData>();
  // Kept only after Load succeeds, so a partly read skeleton is not handed out.
  if (!SkeletonData::Load(*file, std::string(name), *log_, *data)) return nullptr;
  skeletons_.emplace(std::string(name), data);
  return data;
}

}  // namespace engine

/*
 * Turns a resource kind and name into an existing file under a content folder, using one table of
 * folders and extensions.
 */
#include "content/Resources.h"

#include <array>
#include <string>

namespace content {
namespace {

struct Layout {
  const char* folder;
  // Tried in this order; an unused slot is null.
  std::array<const char*, 2> extensions;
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

}  // namespace

std::optional<std::filesystem::path> FindResource(const std::filesystem::path& dir,
                                                  ResourceKind kind, std::string_view name) {
  Layout layout = LayoutOf(kind);
  // The first match wins, so with both NAME.wav and NAME.ogg present the .wav is returned.
  for (const char* extension : layout.extensions) {
    if (!extension) continue;
    std::filesystem::path candidate = dir / layout.folder / (std::string(name) + extension);
    std::error_code ec;
    // With an error_code, a path that cannot be queried counts as not found instead of throwing.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::string_view ResourceKindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Audio:
      return "audio clip";
    case ResourceKind::Picture:
      return "picture";
    case ResourceKind::Portrait:
      return "portrait";
  }
  return "resource";
}

}  // namespace content

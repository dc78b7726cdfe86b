#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace content {

// Where a resource named in content lives:
//   audio clips   DIR/audio/NAME.wav or DIR/audio/NAME.ogg
//   pictures      DIR/art/NAME.png or DIR/art/NAME.svg
//   portraits     DIR/portraits/NAME.json
enum class ResourceKind { Audio, Picture, Portrait };

std::optional<std::filesystem::path> FindResource(const std::filesystem::path& dir,
                                                  ResourceKind kind, std::string_view name);

std::string_view ResourceKindName(ResourceKind kind);

}  // namespace content

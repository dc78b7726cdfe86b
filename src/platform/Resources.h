#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/SkeletonData.h"

namespace engine {

class Log;

// Where a named resource lives under the content folder:
//   audio clips  audio/NAME.wav or audio/NAME.ogg
//   pictures     art/NAME.png or art/NAME.svg
//   portraits    portraits/NAME.json (skeleton data)
enum class ResourceKind { Audio, Picture, Portrait };

// The game's resources, found by kind and name in one content folder. Loaded clips and
// skeleton data are kept, so every load of a name shares one copy.
class Resources {
 public:
  Resources(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(&log) {}

  const std::filesystem::path& root() const { return root_; }
  std::optional<std::filesystem::path> Find(ResourceKind kind, std::string_view name) const;
  bool Exists(ResourceKind kind, std::string_view name) const {
    return Find(kind, name).has_value();
  }

  // Null, with one log line, when the resource is missing or unreadable. A name may lead
  // into a subfolder ("voice/q01_1"); one that could leave the content folder is refused.
  AudioClipPtr LoadAudioClip(std::string_view name);
  std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view name);

 private:
  // Find, logging why when there is nothing.
  std::optional<std::filesystem::path> Locate(ResourceKind kind, std::string_view name) const;

  std::filesystem::path root_;
  Log* log_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
};

std::string_view ResourceKindName(ResourceKind kind);

}  // namespace engine

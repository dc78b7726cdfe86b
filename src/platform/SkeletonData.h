#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// A portrait's figure: the animations it can play, each drawn from a picture (art/NAME).
// Stored as portraits/NAME.json:
//   { "animations": [ { "name": "idle-adi", "picture": "rahim_idle-adi" }, ... ] }
struct SkeletonData {
  struct Animation {
    std::string name;
    std::string picture;
  };

  std::string name;
  std::vector<Animation> animations;

  const Animation* FindAnimation(std::string_view animation) const;

  // Parses the file; on any fault logs one line naming the file and the fault and returns
  // false, leaving `out` untouched.
  static bool Load(const std::filesystem::path& file, std::string name, Log& log,
                   SkeletonData& out);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// A portrait's figure: the animations it can play, each drawn from a picture (art/NAME), and
// optionally one picture for every animation it does not list (a stand-in lists none). An
// animation may name a second picture with the eyes shut, which the front end shows now and
// then. Stored as portraits/NAME.json, with at least one of the two fields:
//   { "animations": [ { "name": "idle-adi", "picture": "rahim/idle-adi",
//                       "blink": "rahim/idle-adi_blink" }, ... ],
//     "picture": "portraits/rahim" }
struct SkeletonData {
  struct Animation {
    std::string name;
    std::string picture;
    std::string blink;  // empty: the figure does not blink in this animation
  };

  std::string name;
  std::vector<Animation> animations;
  std::string picture;

  const Animation* FindAnimation(std::string_view animation) const;
  bool CanPlay(std::string_view animation) const {
    return !picture.empty() || FindAnimation(animation);
  }
  // The picture that shows an animation; empty when the figure cannot play it.
  std::string_view PictureFor(std::string_view animation) const;
  // The eyes-shut picture of an animation; empty when it has none.
  std::string_view BlinkFor(std::string_view animation) const;

  // Parses the file; on any fault logs one line naming the file and the fault and returns
  // false, leaving `out` untouched.
  static bool Load(const std::filesystem::path& file, std::string name, Log& log,
                   SkeletonData& out);
};

}  // namespace engine

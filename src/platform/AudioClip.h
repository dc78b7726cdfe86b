#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RegularFile;

// A sound as the game knows it: its resource name and its length at pitch 1. The front end
// plays it from `path`; a clip made in a test has no file.
struct AudioClip {
  std::string name;
  double length = 0;  // seconds
  std::filesystem::path path;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(std::string name, double length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length, {}});
}

// The playing time of a WAV (PCM or float) or Ogg Vorbis file, read from its headers and an
// Ogg's last page, never its sound; none when the file cannot be read or is neither.
std::optional<double> ReadAudioLength(const std::filesystem::path& file);
// The same of a file already open.
std::optional<double> ReadAudioLength(const RegularFile& in);

}  // namespace engine

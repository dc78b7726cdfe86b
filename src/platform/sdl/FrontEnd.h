#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace engine::sdl {

// SDL for the length of a run: video and events, and the font engine. Make it before the
// sound backend and the game, so that it goes last. Offscreen needs no display at all.
class SdlSession {
 public:
  explicit SdlSession(bool offscreen);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

// Plays in a window until it is closed; 1 when no window can be opened.
int RunWindow(World& world);

// Plays `after` seconds of game in frames of 1/60 s, then writes the reference-size picture
// of the next frame to `file` as a PNG; 1 when it cannot be written.
int RunScreenshot(World& world, const std::filesystem::path& file, double after);

}  // namespace engine::sdl

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class World;
struct InputScript;
}  // namespace engine

namespace engine::sdl {

class DrawnFrame;
class PointerRouter;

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

// A window would be shown somewhere: there is a display, or SDL is told which driver to use.
// Without one SDL falls back to drawing into nothing, and the game would wait unseen.
bool DisplayAvailable();

// When a run ends by itself, and what it plays into the world on the way.
struct RunLimits {
  std::optional<long> frames;          // stop after this many frames
  const InputScript* input = nullptr;  // timed input, fed before each frame
  // A player of the run's own: called before each step of the world with the pointer the
  // run routes; the run ends when it returns false.
  std::function<bool(PointerRouter&)> drive;
  // Seconds of game per second of real time; 0 plays as fast as it can (headless only).
  double speed = 1;
  // Where the frames drawn are written down for `drive` to see (null: nowhere); an offscreen
  // run looks at one frame in `lookEvery`.
  DrawnFrame* record = nullptr;
  int lookEvery = 1;
  // Asked when `drive` ends the run: a file to keep the last frame in, or nothing.
  std::function<std::optional<std::filesystem::path>()> keepLastFrame;
};

// Each run returns 0 when it ends by itself, 1 when it cannot run, and 128 plus the signal
// when SIGINT or SIGTERM stopped it (after the frame in progress).

// Plays in a window titled `title` until it is closed or the limit is reached.
int RunWindow(World& world, const char* title, const RunLimits& limits);

// Plays `after` seconds of game in frames of 1/60 s, then writes the reference-size picture
// of the next frame to `file` as a PNG.
int RunScreenshot(World& world, const std::filesystem::path& file, double after,
                  const InputScript* input);

// Plays frames of `dt` as fast as it can, with `limits.record` filled from an offscreen view
// of the world every `limits.lookEvery` frames.
int RunOffscreen(World& world, const RunLimits& limits, double dt);

// Plays frames of `dt`: as fast as it can up to the frame limit; without one, at the game's
// own pace until the input has been played (when there is some) or until stopped.
int RunHeadless(World& world, const RunLimits& limits, double dt);

}  // namespace engine::sdl

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace engine {

// Timed input for screenshots and tests, read from a text file: one event a line, "#" starts
// a comment. Times are seconds since the run began; points are pixels of the 1920x1080
// screen as a screenshot shows it (origin top left, y down).
//   0.5  tap 960 540          press and release at a point (the release a frame later)
//   1    down 300 700         press and hold ...
//   1.2  move 400 700         ... drag ...
//   1.5  up 400 700           ... and release
//   2    key right down       hold a key: left, right, up, down or run ...
//   3    key right up         ... and let go
//   4    push 1 0 2.5         drag the joystick toward (x, y), each -1 to 1 with y up,
//                             for 2.5 seconds
struct InputEvent {
  enum class Kind { Tap, Down, Move, Up, Key, Push };

  double at = 0;
  Kind kind = Kind::Tap;
  Vector2 point;  // Tap, Down, Move, Up: reference-screen pixels, y up; Push: the direction
  Key key = Key::Left;
  bool held = false;   // Key
  double seconds = 0;  // Push
};

struct InputScript {
  std::vector<InputEvent> events;  // in time order; events at one time keep their file order

  // The script in `text`; nullopt, with "NAME:LINE: what is wrong" in `error`, when a line
  // cannot be read.
  static std::optional<InputScript> Parse(std::string_view text, const std::string& name,
                                          std::string& error);
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine

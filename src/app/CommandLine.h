#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a run does; each option has an effect in some of them only.
enum class RunMode { Window, Headless, Screenshot, CheckContent, Autoplay };

// What the player or a script asked for on the command line.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool verbose = false;        // echo every log line, not only the warnings
  std::optional<long> frames;  // run this many frames, then exit
  std::optional<std::string> savePath;
  std::optional<std::string> contentDir;
  std::optional<std::string> checkContent;  // a folder to check, "" for the default one
  std::optional<std::string> screenshot;    // render offscreen into this PNG, then exit
  std::optional<double> after;              // seconds of play before the screenshot
  std::optional<std::string> scene;         // open this scene instead of the start-up one
  std::optional<std::string> input;         // a file of timed taps, keys and joystick pushes
  bool autoplay = false;                    // the bot plays the story to its end
  bool asPlayer = false;                    // the bot decides from what is drawn alone
  std::optional<double> speed;              // game seconds per real second of the autoplay
  std::optional<std::string> flushReport;   // where the autoplay reports each flush
  std::optional<uint64_t> seed;             // the random numbers' seed; else the clock's

  RunMode mode() const;
};

// The longest play before a screenshot: ten minutes of game time.
inline constexpr double kMaxScreenshotDelay = 600;

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
// The options, one a line, and the scenes that --scene can open.
std::string UsageText(const std::vector<std::string_view>& sceneNames);

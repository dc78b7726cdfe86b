#pragma once

#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
  bool help = false;
  bool headless = false;
  std::optional<long> frames;  // run this many frames, then exit
  std::optional<std::string> savePath;
  std::optional<std::string> contentDir;
  std::optional<std::string> checkContent;  // a folder to check, "" for the default one
  std::optional<std::string> screenshot;    // render offscreen into this PNG, then exit
  double after = 0;                         // seconds of play before the screenshot
  std::optional<std::string> scene;         // open this scene instead of the start-up one
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Lines keep their exact text (tests compare them); tests capture them, the
// game writes every line to its log file and echoes the ones worth a player's eye.
class Log {
 public:
  // `echo` sends every line to stderr.
  explicit Log(bool echo = false, bool capture = true)
      : echo_(echo ? stderr : nullptr), capture_(capture) {}
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Echoes the lines at `minimum` and above to `out` (null echoes nothing).
  void EchoTo(std::FILE* out, LogLevel minimum);
  // Writes every later line to `file`, replacing what it held; false, with the reason in
  // `error`, when it cannot be opened.
  bool WriteTo(const std::filesystem::path& file, std::string& error);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;  // some line equals text
  void Clear() { lines_.clear(); }

 private:
  void Write(LogLevel level, std::string_view text);

  std::FILE* echo_;
  LogLevel echoFrom_ = LogLevel::Info;
  std::FILE* file_ = nullptr;
  bool capture_;
  std::vector<LogLine> lines_;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Lines keep their exact text (tests compare them); the front end echoes
// them to stderr, tests capture them.
class Log {
 public:
  explicit Log(bool echo = false, bool capture = true) : echo_(echo), capture_(capture) {}

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;  // some line equals text
  void Clear() { lines_.clear(); }

 private:
  void Write(LogLevel level, std::string_view text);

  bool echo_;
  bool capture_;
  std::vector<LogLine> lines_;
};

}  // namespace engine

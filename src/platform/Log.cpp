/*
 * Sends each line to as many as three places: an echo stream filtered by level, a log file, and a
 * list in memory. The log closes the file it opened, but leaves the echo stream open.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

void Print(std::FILE* out, LogLevel level, std::string_view text) {
  // Indexed by the value of LogLevel, so the order must match the enum.
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  std::fprintf(out, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
               text.data());
}

}  // namespace

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::EchoTo(std::FILE* out, LogLevel minimum) {
  echo_ = out;
  echoFrom_ = minimum;
}

bool Log::WriteTo(const std::filesystem::path& file, std::string& error) {
  std::FILE* opened = std::fopen(file.c_str(), "w");
  if (!opened) {
    error = std::strerror(errno);
    return false;
  }
  // The old file is closed only once the new one is open, so a failed call leaves the earlier
  // logging as it was.
  if (file_) std::fclose(file_);
  file_ = opened;
  return true;
}

bool Log::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

void Log::Write(LogLevel level, std::string_view text) {
  if (echo_ && level >= echoFrom_) Print(echo_, level, text);
  if (file_) {
    Print(file_, level, text);
    std::fflush(file_);  // what a crash leaves behind is what explains it
  }
  if (capture_) lines_.push_back({level, std::string(text)});
}

}  // namespace engine

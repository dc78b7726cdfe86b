#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

bool Log::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

void Log::Write(LogLevel level, std::string_view text) {
  if (echo_) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
  }
  if (capture_) lines_.push_back({level, std::string(text)});
}

}  // namespace engine

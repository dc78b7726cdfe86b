#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// One finding about a content file, printed as a single line:
//   file:line:col: /json/pointer: expected X, found Y
// Line and column are 1-based (columns count characters); 0 when unknown.
struct Diagnostic {
  enum class Severity { Error, Warning };

  Severity severity = Severity::Error;
  std::string file;
  int line = 0;
  int column = 0;
  std::string pointer;
  std::string message;

  std::string ToString() const;
};

using Diagnostics = std::vector<Diagnostic>;

bool HasErrors(const Diagnostics& diagnostics);

// Values quoted in a message are cut to this many bytes, so that one line stays one line.
inline constexpr std::size_t kQuotedLimit = 40;

// `text` cut to `limit` bytes (never inside a UTF-8 sequence), with "..." when cut.
std::string Shorten(std::string_view text, std::size_t limit = kQuotedLimit);
// A text from the content in double quotes, shortened like a value.
std::string Quoted(std::string_view text);

}  // namespace content

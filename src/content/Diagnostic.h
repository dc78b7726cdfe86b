#pragma once

#include <string>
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

}  // namespace content

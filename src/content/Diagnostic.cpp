#include "content/Diagnostic.h"

#include <algorithm>

namespace content {
namespace {

// Pointers name the keys they pass through, which can be as long as the file.
constexpr std::size_t kPointerLimit = 160;

}  // namespace

std::string Diagnostic::ToString() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
  out += ": ";
  if (severity == Severity::Warning) out += "warning: ";
  if (!pointer.empty()) out += Shorten(pointer, kPointerLimit) + ": ";
  return out + message;
}

bool HasErrors(const Diagnostics& diagnostics) {
  return std::any_of(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& d) { return d.severity == Diagnostic::Severity::Error; });
}

std::string Shorten(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string Quoted(std::string_view text) {
  return Shorten("\"" + std::string(text) + "\"");
}

}  // namespace content

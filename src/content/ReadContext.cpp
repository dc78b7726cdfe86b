/*
 * Turns a loader's findings into error diagnostics: Expected words the message, the value overload
 * takes the position from the JSON node, and the last overload appends the entry with the
 * context's file name.
 */
#include "content/ReadContext.h"

namespace content {

void ReadContext::Error(const JsonValue& at, std::string pointer, std::string message) {
  Error(at.line, at.column, std::move(pointer), std::move(message));
}

void ReadContext::Error(int line, int column, std::string pointer, std::string message) {
  out_.push_back(
      {Diagnostic::Severity::Error, file_, line, column, std::move(pointer), std::move(message)});
}

void ReadContext::Expected(const JsonValue& at, const std::string& pointer, std::string_view what) {
  Error(at, pointer, "expected " + std::string(what) + ", found " + Describe(at));
}

}  // namespace content

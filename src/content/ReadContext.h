#pragma once

#include <string>
#include <string_view>

#include "content/Diagnostic.h"
#include "content/JsonTree.h"

namespace content {

struct Content;

// Where a loader reports what it finds wrong, and the content loaded so far, against which
// ids are resolved (assets are loaded before the assets that refer to them).
class ReadContext {
 public:
  // `linksComplete` is false when a file that might define a linked id could not be read.
  ReadContext(std::string file, Diagnostics& out, const Content& linked, bool linksComplete = true)
      : file_(std::move(file)), out_(out), linked_(linked), linksComplete_(linksComplete) {}

  void Error(const JsonValue& at, std::string pointer, std::string message);
  void Error(int line, int column, std::string pointer, std::string message);
  // "expected <what>, found <the value>"
  void Expected(const JsonValue& at, const std::string& pointer, std::string_view what);

  const std::string& file() const { return file_; }
  const Content& linked() const { return linked_; }
  bool linksComplete() const { return linksComplete_; }

 private:
  std::string file_;
  Diagnostics& out_;
  const Content& linked_;
  bool linksComplete_;
};

}  // namespace content

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Diagnostic.h"

namespace content {

struct JsonMember;

// Content never nests this deep; a file that does is refused rather than walked.
inline constexpr std::size_t kMaxJsonDepth = 64;

// A parsed JSON value that remembers where it stood in its file, so that every error can
// name a line and column. Members keep their file order.
struct JsonValue {
  enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

  Kind kind = Kind::Null;
  int line = 0;
  int column = 0;
  bool boolean = false;
  int64_t integer = 0;
  uint64_t unsignedInteger = 0;
  double number = 0;
  std::string text;  // a string's value, or a float's text as written
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;

  bool IsNumber() const {
    return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float;
  }
  const JsonValue* Member(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  int line = 0;
  int column = 0;
  JsonValue value;
};

// A whole file: its root value, or the syntax errors that stopped the parse. Duplicate keys
// in one object are reported too (the later one would silently win otherwise).
struct JsonDocument {
  std::string file;
  JsonValue root;
  bool parsed = false;
};

JsonDocument ParseJson(std::string_view text, std::string file, Diagnostics& out);

// Short, one-line rendering of a value for "found ..." in messages.
std::string Describe(const JsonValue& value);

// The value at a JSON pointer, or nullptr.
const JsonValue* Resolve(const JsonValue& root, std::string_view pointer);

// Pointer of a member or item below `parent` ("/" is the root).
std::string ChildPointer(std::string_view parent, std::string_view key);
std::string ChildPointer(std::string_view parent, std::size_t index);

}  // namespace content

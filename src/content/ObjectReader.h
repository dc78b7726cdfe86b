#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ValueReaders.h"

namespace content {

// Reads the fields of one JSON object. Every field asked for becomes known; Finish() then
// reports each field nobody asked for, which is almost always a typo.
class ObjectReader {
 public:
  // `what` names the object for the error when the value is not an object ("a quest").
  ObjectReader(ReadContext& ctx, const JsonValue& value, std::string pointer,
               std::string_view what);

  bool ok() const { return object_ != nullptr; }
  ReadContext& ctx() { return ctx_; }
  std::string Pointer(std::string_view key) const { return ChildPointer(pointer_, key); }

  // The field's value, or nullptr after reporting it missing.
  const JsonValue* Required(std::string_view key);
  // The field's value, or nullptr when it is absent or null.
  const JsonValue* Optional(std::string_view key);

  template <typename T>
  bool Need(std::string_view key, T&& out) {
    const JsonValue* v = Required(key);
    return v && Read(ctx_, *v, Pointer(key), std::forward<T>(out));
  }
  template <typename T>
  bool Get(std::string_view key, T&& out) {
    const JsonValue* v = Optional(key);
    return !v || Read(ctx_, *v, Pointer(key), std::forward<T>(out));
  }

  void Finish();

 private:
  ReadContext& ctx_;
  const JsonValue* object_;
  std::string pointer_;
  std::vector<std::string_view> known_;
};

}  // namespace content

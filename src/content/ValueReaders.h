#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "characters/CharacterTemplate.h"
#include "characters/PropTemplate.h"
#include "content/EnumNames.h"
#include "content/ReadContext.h"
#include "dialogue/Vorra_DialogueData.h"
#include "platform/Math.h"

namespace content {

// Each Read checks one value against the type of `out` and either fills `out` or reports
// one error line and returns false, leaving `out` as it was.
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, bool& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, int32_t& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, float& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, std::string& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, engine::Vector3& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, engine::Quaternion& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          std::array<float, 4>& colour);
// References by id into the content loaded before.
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          const Vorra_DialogueData*& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          const CharacterTemplate*& out);
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, const PropTemplate*& out);

// A resource name: letters, digits and _ - . / without ".." or a leading "/", so that it can
// only name a file inside the content folder.
struct ResourceName {
  std::string& name;
};
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, ResourceName out);

std::string EnumChoices(const std::string_view* names, std::size_t count);

template <typename E>
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          E& out) requires std::is_enum_v<E> {
  constexpr auto& names = EnumNames<E>::names;
  if (v.kind == JsonValue::Kind::String) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == v.text) {
        out = static_cast<E>(i);
        return true;
      }
    }
  }
  ctx.Expected(v, ptr, EnumChoices(names.data(), names.size()));
  return false;
}

template <typename T>
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, std::vector<T>& out) {
  if (v.kind != JsonValue::Kind::Array) {
    ctx.Expected(v, ptr, "a list");
    return false;
  }
  std::vector<T> items(v.items.size());
  bool ok = true;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    ok = Read(ctx, v.items[i], ChildPointer(ptr, i), items[i]) && ok;
  }
  if (ok) out = std::move(items);
  return ok;
}

template <typename T>
bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, std::optional<T>& out) {
  T value{};
  if (!Read(ctx, v, ptr, value)) return false;
  out = std::move(value);
  return true;
}

}  // namespace content

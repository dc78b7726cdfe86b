/*
 * Turns single JSON values into the types of the content. The Read overloads share one contract:
 * true with the value stored, or false, nearly always with a finding in the ReadContext. The
 * helpers at the top hold the rules that several overloads share, such as number lists and links
 * by id. Other readers pick an overload by the type of the field they fill.
 */
#include "content/ValueReaders.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "content/Content.h"

namespace content {
namespace {

// Values are stored as they are checked, so a bad third number leaves the first two already
// written. The vector and quaternion readers pass a local array and copy it on success; the colour
// reader passes its output directly.
template <std::size_t N>
bool ReadFloats(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
                std::array<float, N>& out, std::string_view what) {
  bool ok = v.kind == JsonValue::Kind::Array && v.items.size() == N;
  for (std::size_t i = 0; ok && i < N; ++i) {
    // Tested after narrowing to float: 1e39 is past the largest float, about 3.4e38, and is
    // refused.
    ok = v.items[i].IsNumber() && std::isfinite(static_cast<float>(v.items[i].number));
    if (ok) out[i] = static_cast<float>(v.items[i].number);
  }
  if (!ok) ctx.Expected(v, ptr, what);
  return ok;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ParseHexColour(const std::string& text, std::array<float, 4>& out) {
  // Only lengths 7 and 9 pass, so the digits after "#" come in pairs, text[i + 1] stays inside the
  // text and at most four channels are filled.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1 for the six-digit form: "#ff8000" gives 1, 128 / 255 (about 0.502), 0 and 1.
  std::array<float, 4> colour = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    colour[c] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = colour;
  return true;
}

template <typename T>
bool ReadId(ReadContext& ctx, const JsonValue& v, const std::string& ptr, const ById<T>& assets,
            std::string_view kind, const T*& out) {
  if (v.kind != JsonValue::Kind::String) {
    ctx.Expected(v, ptr, "the id of " + std::string(kind));
    return false;
  }
  auto it = assets.find(v.text);
  if (it == assets.end()) {
    // While the links are not complete, an unknown id returns false without a finding, so a caller
    // cannot count on a message for each failure.
    if (!ctx.linksComplete()) return false;
    ctx.Error(
        v, ptr,
        "expected the id of " + std::string(kind) + ", found " + Quoted(v.text) + " (no such id)");
    return false;
  }
  // out points into the table, so the entry must stay there as long as the pointer is used.
  out = &it->second;
  return true;
}

std::string ShortNumber(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

bool IsResourceName(const std::string& name) {
  // The empty test comes first because front() and back() need at least one character.
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  for (char c : name) {
    // The cast matters: isalnum is undefined for negative values, which bytes of non-ASCII letters
    // can be where char is signed.
    bool allowed =
        std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
    if (!allowed) return false;
  }
  std::size_t start = 0;
  // Looks at each part between slashes: "art/tree.v2" passes, while "a//b" and "a/../b" are
  // refused for an empty part and for "..". The last part sets start to size + 1, which ends the
  // loop.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string_view segment(name.data() + start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, bool& out) {
  if (v.kind != JsonValue::Kind::Bool) {
    ctx.Expected(v, ptr, "true or false");
    return false;
  }
  out = v.boolean;
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, int32_t& out) {
  bool fits = v.kind == JsonValue::Kind::Integer &&
              v.integer >= std::numeric_limits<int32_t>::min() &&
              v.integer <= std::numeric_limits<int32_t>::max();
  if (!fits) {
    // Chooses the wording: a whole number outside the range is told the limits, while 1.5 or a
    // text is told that a whole number is expected.
    const bool whole = v.kind == JsonValue::Kind::Integer || v.kind == JsonValue::Kind::Unsigned;
    ctx.Expected(v, ptr,
                 whole ? "a whole number from -2147483648 to 2147483647" : "a whole number");
    return false;
  }
  out = static_cast<int32_t>(v.integer);
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, float& out) {
  if (!v.IsNumber() || !std::isfinite(static_cast<float>(v.number))) {
    ctx.Expected(v, ptr, "a number");
    return false;
  }
  out = static_cast<float>(v.number);
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, std::string& out) {
  if (v.kind != JsonValue::Kind::String) {
    ctx.Expected(v, ptr, "text");
    return false;
  }
  out = v.text;
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, engine::Vector3& out) {
  std::array<float, 3> xyz{};
  if (!ReadFloats(ctx, v, ptr, xyz, "[x, y, z]")) return false;
  out = {xyz[0], xyz[1], xyz[2]};
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, engine::Quaternion& out) {
  std::array<float, 4> xyzw{};
  if (!ReadFloats(ctx, v, ptr, xyzw, "[x, y, z, w]")) return false;
  float length =
      std::sqrt(xyzw[0] * xyzw[0] + xyzw[1] * xyzw[1] + xyzw[2] * xyzw[2] + xyzw[3] * xyzw[3]);
  // The tolerance lets rounded values through: [0, 0.707, 0, 0.707] has length 0.99985 and passes,
  // [0, 0, 1, 1] has 1.41421 and is refused. The numbers are stored as written, not normalised.
  if (std::fabs(length - 1.0f) > 0.01f) {
    ctx.Error(v, ptr,
              "expected a unit quaternion [x, y, z, w], found " + Describe(v) + " (length " +
                  ShortNumber(length) + ")");
    return false;
  }
  out = {xyzw[0], xyzw[1], xyzw[2], xyzw[3]};
  return true;
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          std::array<float, 4>& colour) {
  // A string is judged as a hex colour only; anything else goes to ReadFloats, which wants exactly
  // four numbers, alpha included.
  if (v.kind == JsonValue::Kind::String) {
    if (ParseHexColour(v.text, colour)) return true;
    ctx.Expected(v, ptr, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return false;
  }
  return ReadFloats(ctx, v, ptr, colour, "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          const Vorra_DialogueData*& out) {
  return ReadId(ctx, v, ptr, ctx.linked().dialogues, "a dialogue", out);
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr,
          const CharacterTemplate*& out) {
  return ReadId(ctx, v, ptr, ctx.linked().characters, "a character template", out);
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, const PropTemplate*& out) {
  return ReadId(ctx, v, ptr, ctx.linked().props, "a prop template", out);
}

bool Read(ReadContext& ctx, const JsonValue& v, const std::string& ptr, ResourceName out) {
  if (v.kind != JsonValue::Kind::String || !IsResourceName(v.text)) {
    ctx.Expected(v, ptr, "a resource name (letters, digits, _ - . /)");
    return false;
  }
  // out is a copy, but its name refers to the caller's string, so this assignment reaches the
  // field being read.
  out.name = v.text;
  return true;
}

// names must point to at least count entries in a row. Two names a and b give "one of a, b".
std::string EnumChoices(const std::string_view* names, std::size_t count) {
  std::string out = "one of ";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  return out;
}

}  // namespace content

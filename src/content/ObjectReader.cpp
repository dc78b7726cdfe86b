/*
 * Looks up the fields of one JSON object and reports those that are missing or unknown. The
 * constructor checks the value's kind, the lookups record each name asked for, and Finish compares
 * the object's members with that record. Finish must therefore come after the last lookup, or
 * valid fields would be reported as unknown.
 */
#include "content/ObjectReader.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      // row[j] still holds the previous row's value here, and diagonal the one to its left.
      // Swapping two letters costs 2, as in "Nmae" for "Name"; a difference in case costs nothing.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Field names are short; a longer key is no typo of one, and comparing it would cost its
// length times every candidate's.
constexpr std::size_t kLongestTypo = 64;

std::string Suggestion(std::string_view key, const std::vector<std::string_view>& known) {
  if (key.size() > kLongestTypo) return "";
  std::string_view best;
  // One above the largest distance accepted: a 4-letter key allows 2 edits, a 12-letter key 4 (12
  // / 3).
  std::size_t bestDistance = std::max<std::size_t>(2, key.size() / 3) + 1;
  for (std::string_view candidate : known) {
    // The lengths' difference is a lower bound of the distance.
    const std::size_t gap = key.size() > candidate.size() ? key.size() - candidate.size()
                                                          : candidate.size() - key.size();
    if (gap >= bestDistance) continue;
    std::size_t d = EditDistance(key, candidate);
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  return best.empty() ? "" : " (did you mean \"" + std::string(best) + "\"?)";
}

}  // namespace

ObjectReader::ObjectReader(ReadContext& ctx, const JsonValue& value, std::string pointer,
                           std::string_view what)
    : ctx_(ctx), object_(&value), pointer_(std::move(pointer)) {
  if (value.kind != JsonValue::Kind::Object) {
    ctx_.Expected(value, pointer_, what);
    // With no object the lookups return null silently and Finish does nothing, so a value of the
    // wrong kind yields a single error here.
    object_ = nullptr;
  }
}

const JsonValue* ObjectReader::Required(std::string_view key) {
  known_.push_back(key);
  if (!object_) return nullptr;
  const JsonValue* v = object_->Member(key);
  // An explicit null counts as present and is returned to the caller, unlike in Optional.
  if (!v) {
    ctx_.Error(*object_, pointer_, "expected a field \"" + std::string(key) + "\", found none");
  }
  return v;
}

const JsonValue* ObjectReader::Optional(std::string_view key) {
  known_.push_back(key);
  if (!object_) return nullptr;
  const JsonValue* v = object_->Member(key);
  return (v && v->kind != JsonValue::Kind::Null) ? v : nullptr;
}

void ObjectReader::Finish() {
  if (!object_) return;
  for (const JsonMember& member : object_->members) {
    if (std::find(known_.begin(), known_.end(), member.key) != known_.end()) continue;
    ctx_.Error(
        member.line, member.column, Pointer(member.key),
        "expected a known field, found " + Quoted(member.key) + Suggestion(member.key, known_));
  }
}

}  // namespace content

/*
 * Turns the reply text into gift slots in one forward pass. Lines hands out views into the body,
 * and Parse reads each record from it as a category line, a value line, reason lines and a line
 * starting with "---". A step that fails yields an empty optional, which skips the record's
 * remaining steps.
 */
#include "gifts/GiftReply.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace Norvane {
namespace {

// Lines end at a line feed, a carriage return or both; a break at the very end opens no line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  std::optional<std::string_view> Next() {
    if (at_ >= text_.size()) return std::nullopt;
    const size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
    const std::string_view line = text_.substr(at_, end - at_);
    at_ = end;
    // Steps over the break just found, taking "\r\n" as one: in "a\r\nb" the next line starts at
    // index 3.
    if (at_ < text_.size() && text_[at_++] == '\r' && at_ < text_.size() && text_[at_] == '\n')
      ++at_;
    return line;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Ignores case and leading white space, so " DONE!" passes too.
bool StartsWithDone(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.size() < 4) return false;
  return std::equal(trimmed.begin(), trimmed.begin() + 4, "done", [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// A decimal 32-bit integer, with an optional sign and white space around it.
std::optional<int32_t> ParseInt(std::optional<std::string_view> line) {
  if (!line) return std::nullopt;
  std::string_view digits = Trim(*line);
  // from_chars accepts a minus sign but not a plus.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: "12x" fails on the leftover, 3000000000 on the range.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

// The reason lines up to the record's terminator; absent when the reply ends first.
std::optional<std::string> ReadReason(Lines& lines) {
  std::string reason;
  bool first = true;
  for (auto line = lines.Next(); line; line = lines.Next()) {
    // A terminator straight after the value gives an empty reason, which still completes the
    // record.
    if (line->starts_with("---")) return reason;
    if (!first) reason += '\n';
    reason += *line;
    first = false;
  }
  return std::nullopt;
}

}  // namespace

GiftReply GiftReply::Parse(std::string_view body) {
  GiftReply reply;
  Lines lines(body);
  const auto first = lines.Next();
  if (!first || !StartsWithDone(*first)) return reply;
  // From here the reply counts as present, even if no slot gets filled.
  reply.gifts.emplace();
  // "done", "-1", "50", "Thanks", "---" on separate lines fill slot 0 with category -1, value 50
  // and reason "Thanks".
  for (size_t stored = 0;; ++stored) {
    const auto categoryLine = lines.Next();
    if (!categoryLine) return reply;
    // An eleventh record is left unread and does not mark the reply as malformed.
    if (stored == kMostGifts) return reply;
    const auto category = ParseInt(categoryLine);
    const auto value = category ? ParseInt(lines.Next()) : std::nullopt;
    auto reason = value ? ReadReason(lines) : std::nullopt;
    if (!reason) {
      reply.malformed = true;
      return reply;
    }
    (*reply.gifts)[stored] = {*category, *value, std::move(*reason), true};
  }
}

}  // namespace Norvane

#include "content/JsonTree.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace content {
namespace {

// Feeds the parser one byte at a time and records how far it has read, so that each SAX
// event can be traced back to its place in the text.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, std::size_t* consumed) : at_(at), consumed_(consumed) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*consumed_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
    return a.at_ == b.at_;
  }
  friend bool operator!=(const CountingIterator& a, const CountingIterator& b) { return !(a == b); }

 private:
  const char* at_;
  std::size_t* consumed_;
};

class LineMap {
 public:
  explicit LineMap(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts_.push_back(i + 1);
    }
  }

  // 1-based line and column (in characters, not bytes) of a byte offset. Offsets mostly come
  // in reading order, so counting goes on from the last one when it lies on the same line: a
  // file written on one long line is not counted over again for every value.
  void Locate(std::size_t offset, int& line, int& column) {
    offset = std::min(offset, text_.size());
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const std::size_t start = *(it - 1);
    line = static_cast<int>(it - starts_.begin());
    if (line != lastLine_ || offset < lastOffset_) {
      lastLine_ = line;
      lastOffset_ = start;
      lastColumn_ = 1;
    }
    for (std::size_t i = lastOffset_; i < offset; ++i) {
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++lastColumn_;
    }
    lastOffset_ = offset;
    column = lastColumn_;
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
  int lastLine_ = 0;
  std::size_t lastOffset_ = 0;
  int lastColumn_ = 1;
};

// The parser's message without its own prefix and place, and with the text it quotes (which
// may be a whole megabyte string) shortened like any quoted value.
std::string ParseProblem(std::string what) {
  if (what.rfind("[json.exception.", 0) == 0) what.erase(0, what.find("] ") + 2);
  if (what.rfind("parse error", 0) == 0) {
    const std::size_t colon = what.find(": ", what.find("column"));
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  const std::size_t open = what.find('\'');
  const std::size_t close = what.rfind('\'');
  if (open == std::string::npos || close <= open) return what;
  return what.substr(0, open + 1) +
         Shorten(std::string_view(what).substr(open + 1, close - open - 1)) + what.substr(close);
}

class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  TreeBuilder(std::string_view text, JsonDocument& doc, Diagnostics& out)
      : text_(text), lines_(text), doc_(doc), out_(out) {}

  std::size_t* consumed() { return &consumed_; }

  bool null() override {
    Place(JsonValue::Kind::Null);
    return true;
  }
  bool boolean(bool value) override {
    Place(JsonValue::Kind::Bool).boolean = value;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    JsonValue& v = Place(JsonValue::Kind::Integer);
    v.integer = value;
    v.number = static_cast<double>(value);
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    JsonValue& v = Place(JsonValue::Kind::Unsigned);
    v.unsignedInteger = value;
    v.number = static_cast<double>(value);
    if (value <= static_cast<uint64_t>(INT64_MAX)) {
      v.kind = JsonValue::Kind::Integer;
      v.integer = static_cast<int64_t>(value);
    }
    return true;
  }
  bool number_float(number_float_t value, const string_t& written) override {
    JsonValue& v = Place(JsonValue::Kind::Float);
    v.number = value;
    v.text = written;
    return true;
  }
  bool string(string_t& value) override {
    Place(JsonValue::Kind::String).text = std::move(value);
    return true;
  }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(Place(JsonValue::Kind::Object)); }
  bool start_array(std::size_t) override { return Open(Place(JsonValue::Kind::Array)); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    JsonValue& object = *open_.back();
    std::size_t at = NextTokenStart();
    JsonMember member;
    lines_.Locate(at, member.line, member.column);
    if (auto [earlier, first] = keys_.back().try_emplace(key, member.line); !first) {
      Report(member.line, member.column, ChildPointer(OpenPointer(), key),
             "expected each field once, found " + Quoted(key) + " again (first at line " +
                 std::to_string(earlier->second) + ")");
    }
    member.key = std::move(key);
    object.members.push_back(std::move(member));
    return true;
  }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) override {
    // `position` counts the bytes read, up to the end of the offending token.
    std::size_t start = position == 0 ? 0 : position - 1;
    if (!lastToken.empty() && lastToken.size() <= position) start = position - lastToken.size();
    std::string what = ParseProblem(ex.what());
    if (what.find("end of input") != std::string::npos) {
      // The parser takes a NUL byte for the end of the text.
      const std::size_t nul = text_.find('\0');
      start = nul == std::string_view::npos ? text_.size() : nul;
      if (nul != std::string_view::npos) what = "unexpected NUL byte";
    }
    int line = 0, column = 0;
    lines_.Locate(start, line, column);
    Report(line, column, OpenPointer(), "invalid JSON: " + what);
    return false;
  }

 private:
  // Start of the token just read: the first byte after the previous token that is not
  // white space or a separator.
  std::size_t NextTokenStart() {
    std::size_t at = scanned_;
    while (at < text_.size() &&
           std::string_view(" \t\r\n,:").find(text_[at]) != std::string_view::npos) {
      ++at;
    }
    scanned_ = std::max(consumed_, at + 1);
    return at;
  }

  JsonValue& Place(JsonValue::Kind kind) {
    std::size_t at = NextTokenStart();
    JsonValue* value = &doc_.root;
    if (!open_.empty()) {
      JsonValue& parent = *open_.back();
      if (parent.kind == JsonValue::Kind::Array) {
        parent.items.emplace_back();
        value = &parent.items.back();
      } else {
        value = &parent.members.back().value;
      }
    }
    value->kind = kind;
    lines_.Locate(at, value->line, value->column);
    return *value;
  }

  // Deeper content is a mistake, and deeper trees would exhaust the stack of every recursive
  // walk over them (the destructor included).
  bool Open(JsonValue& container) {
    if (open_.size() == kMaxJsonDepth) {
      Report(container.line, container.column, OpenPointer(),
             "expected at most " + std::to_string(kMaxJsonDepth) +
                 " levels of nested lists and objects, found more");
      return false;
    }
    open_.push_back(&container);
    keys_.emplace_back();
    return true;
  }

  bool Close() {
    open_.pop_back();
    keys_.pop_back();
    scanned_ = std::max(scanned_, consumed_);
    return true;
  }

  // The pointer of the innermost open container, worked out only when a message needs it:
  // each open container is the last item or member of the one around it.
  std::string OpenPointer() const {
    std::string pointer = "/";
    for (std::size_t i = 1; i < open_.size(); ++i) {
      const JsonValue& parent = *open_[i - 1];
      pointer = parent.kind == JsonValue::Kind::Array
                    ? ChildPointer(pointer, parent.items.size() - 1)
                    : ChildPointer(pointer, parent.members.back().key);
    }
    return pointer;
  }

  void Report(int line, int column, std::string pointer, std::string message) {
    out_.push_back({Diagnostic::Severity::Error, doc_.file, line, column, std::move(pointer),
                    std::move(message)});
  }

  std::string_view text_;
  LineMap lines_;
  JsonDocument& doc_;
  Diagnostics& out_;
  std::size_t consumed_ = 0;
  std::size_t scanned_ = 0;
  std::vector<JsonValue*> open_;
  // The keys met so far in each open container, with the line of each.
  std::vector<std::unordered_map<std::string, int>> keys_;
};

void Render(const JsonValue& value, std::string& out, std::size_t limit) {
  if (out.size() > limit) return;
  switch (value.kind) {
    case JsonValue::Kind::Null:
      out += "null";
      break;
    case JsonValue::Kind::Bool:
      out += value.boolean ? "true" : "false";
      break;
    case JsonValue::Kind::Integer:
      out += std::to_string(value.integer);
      break;
    case JsonValue::Kind::Unsigned:
      out += std::to_string(value.unsignedInteger);
      break;
    case JsonValue::Kind::Float:
      out += value.text;
      break;
    case JsonValue::Kind::String:
      out += nlohmann::json(value.text).dump();
      break;
    case JsonValue::Kind::Array:
      out += "[";
      for (std::size_t i = 0; i < value.items.size() && out.size() <= limit; ++i) {
        if (i > 0) out += ", ";
        Render(value.items[i], out, limit);
      }
      out += "]";
      break;
    case JsonValue::Kind::Object:
      out += "{";
      for (std::size_t i = 0; i < value.members.size() && out.size() <= limit; ++i) {
        if (i > 0) out += ", ";
        out += nlohmann::json(value.members[i].key).dump() + ": ";
        Render(value.members[i].value, out, limit);
      }
      out += "}";
      break;
  }
}

std::string EscapeToken(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

const JsonValue* JsonValue::Member(std::string_view key) const {
  for (const JsonMember& member : members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

JsonDocument ParseJson(std::string_view text, std::string file, Diagnostics& out) {
  JsonDocument doc;
  doc.file = std::move(file);
  // A byte order mark is no character of the text: columns count from after it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TreeBuilder builder(text, doc, out);
  CountingIterator first(text.data(), builder.consumed());
  CountingIterator last(text.data() + text.size(), builder.consumed());
  doc.parsed = nlohmann::json::sax_parse(first, last, &builder);
  return doc;
}

std::string Describe(const JsonValue& value) {
  std::string out;
  Render(value, out, kQuotedLimit);
  return Shorten(out, kQuotedLimit);
}

const JsonValue* Resolve(const JsonValue& root, std::string_view pointer) {
  const JsonValue* at = &root;
  if (pointer == "/" || pointer.empty()) return at;
  std::size_t pos = 0;
  while (at && pos < pointer.size() && pointer[pos] == '/') {
    std::size_t end = pointer.find('/', pos + 1);
    if (end == std::string_view::npos) end = pointer.size();
    std::string token(pointer.substr(pos + 1, end - pos - 1));
    std::string key;
    for (std::size_t i = 0; i < token.size(); ++i) {
      if (token[i] == '~' && i + 1 < token.size()) {
        key += token[i + 1] == '1' ? '/' : '~';
        ++i;
      } else {
        key += token[i];
      }
    }
    if (at->kind == JsonValue::Kind::Array) {
      char* tail = nullptr;
      unsigned long index = std::strtoul(key.c_str(), &tail, 10);
      at =
          (!key.empty() && *tail == '\0' && index < at->items.size()) ? &at->items[index] : nullptr;
    } else {
      at = at->Member(key);
    }
    pos = end;
  }
  return at;
}

std::string ChildPointer(std::string_view parent, std::string_view key) {
  std::string out(parent == "/" ? "" : parent);
  return out + "/" + EscapeToken(key);
}

std::string ChildPointer(std::string_view parent, std::size_t index) {
  return ChildPointer(parent, std::to_string(index));
}

}  // namespace content

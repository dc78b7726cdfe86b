#include "text/VisualOrder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "text/BidiClass.h"

namespace text {
namespace {

struct Char {
  size_t begin, end;  // its code units in the line
  char32_t code;
  Bidi original;
  Bidi type;  // as resolved so far
  int level = 1;
};

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// What one line's layout works in: kept from line to line (per thread), so that once the
// vectors have grown to the longest line, laying out allocates nothing.
struct Work {
  std::vector<Char> chars;
  std::vector<size_t> seen;  // the characters that take part in resolving
  std::vector<std::pair<char32_t, size_t>> open;
  std::vector<std::pair<size_t, size_t>> pairs;
  std::vector<std::pair<size_t, size_t>> clusters;  // [first, last) chars
};

void Decode(std::u16string_view line, std::vector<Char>& chars) {
  chars.clear();
  for (size_t i = 0; i < line.size();) {
    const size_t begin = i;
    char32_t code = line[i++];
    if (IsHigh(static_cast<char16_t>(code)) && i < line.size() && IsLow(line[i]))
      code = 0x10000 + ((code - 0xD800) << 10) + (line[i++] - 0xDC00);
    else if (IsHigh(static_cast<char16_t>(code)) || IsLow(static_cast<char16_t>(code)))
      code = 0xFFFD;  // a lone surrogate is drawn as itself, typed as a replacement
    const Bidi type = BidiClassOf(code);
    chars.push_back({begin, i, code, type, type});
  }
}

// The direction a resolved type counts as for neutrals and brackets: numbers count as R.
std::optional<Bidi> Strong(Bidi t) {
  if (t == Bidi::L) return Bidi::L;
  if (t == Bidi::R || t == Bidi::EN || t == Bidi::AN) return Bidi::R;
  return std::nullopt;
}

bool IsNeutral(Bidi t) {
  return t == Bidi::B || t == Bidi::S || t == Bidi::WS || t == Bidi::ON;
}

// The characters that take part in resolving: all but the invisible boundary neutrals.
class Resolver {
 public:
  explicit Resolver(Work& work) : work_(work), chars_(work.chars), seen_(work.seen) {
    seen_.clear();
    for (size_t i = 0; i < chars_.size(); ++i)
      if (chars_[i].original != Bidi::BN) seen_.push_back(i);
  }

  void Resolve() {
    WeakTypes();
    Brackets();
    Neutrals();
    for (size_t k : seen_) chars_[k].level = chars_[k].type == Bidi::R ? 1 : 2;
  }

 private:
  Bidi& T(size_t k) { return chars_[seen_[k]].type; }

  void WeakTypes() {
    const size_t n = seen_.size();
    Bidi strong = Bidi::R;  // the start of the line counts as the paragraph's direction
    for (size_t k = 0; k < n; ++k) {
      if (T(k) == Bidi::NSM) T(k) = k ? T(k - 1) : Bidi::R;
      if (T(k) == Bidi::L || T(k) == Bidi::R || T(k) == Bidi::AL) strong = T(k);
      if (T(k) == Bidi::EN && strong == Bidi::AL) T(k) = Bidi::AN;
    }
    for (size_t k = 0; k < n; ++k)
      if (T(k) == Bidi::AL) T(k) = Bidi::R;
    for (size_t k = 1; k + 1 < n; ++k) {
      const Bidi before = T(k - 1), after = T(k + 1);
      if (T(k) == Bidi::ES && before == Bidi::EN && after == Bidi::EN) T(k) = Bidi::EN;
      if (T(k) == Bidi::CS && before == after && (before == Bidi::EN || before == Bidi::AN))
        T(k) = before;
    }
    for (size_t k = 0; k < n;) {
      size_t end = k;
      while (end < n && T(end) == Bidi::ET) ++end;
      if (end > k && ((k > 0 && T(k - 1) == Bidi::EN) || (end < n && T(end) == Bidi::EN)))
        for (size_t j = k; j < end; ++j) T(j) = Bidi::EN;
      k = end > k ? end : k + 1;
    }
    strong = Bidi::R;
    for (size_t k = 0; k < n; ++k) {
      if (T(k) == Bidi::ES || T(k) == Bidi::ET || T(k) == Bidi::CS) T(k) = Bidi::ON;
      if (T(k) == Bidi::L || T(k) == Bidi::R) strong = T(k);
      if (T(k) == Bidi::EN && strong == Bidi::L) T(k) = Bidi::L;
    }
  }

  // Pairs of brackets, in the order of their opening ones; at most 63 open at once.
  const std::vector<std::pair<size_t, size_t>>& BracketPairs() {
    std::vector<std::pair<char32_t, size_t>>& open = work_.open;
    std::vector<std::pair<size_t, size_t>>& pairs = work_.pairs;
    open.clear();
    pairs.clear();
    for (size_t k = 0; k < seen_.size(); ++k) {
      if (T(k) != Bidi::ON) continue;
      const char32_t code = chars_[seen_[k]].code;
      if (const char32_t closing = ClosingBracketOf(code)) {
        if (open.size() == 63) break;
        open.emplace_back(closing, k);
      } else if (IsClosingBracket(code)) {
        for (size_t s = open.size(); s-- > 0;) {
          if (open[s].first != code) continue;
          pairs.emplace_back(open[s].second, k);
          open.resize(s);
          break;
        }
      }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }

  void Brackets() {
    for (const auto& [o, c] : BracketPairs()) {
      bool embedding = false, opposite = false;
      for (size_t k = o + 1; k < c; ++k) {
        const auto d = Strong(T(k));
        embedding |= d == Bidi::R;
        opposite |= d == Bidi::L;
      }
      if (!embedding && !opposite) continue;
      Bidi to = Bidi::R;
      if (!embedding) {
        std::optional<Bidi> before;
        for (size_t k = o; k-- > 0 && !before;) before = Strong(T(k));
        to = before.value_or(Bidi::R) == Bidi::L ? Bidi::L : Bidi::R;
      }
      for (size_t bracket : {o, c}) {
        T(bracket) = to;
        for (size_t k = bracket + 1; k < seen_.size() && chars_[seen_[k]].original == Bidi::NSM;
             ++k)
          T(k) = to;
      }
    }
  }

  void Neutrals() {
    const size_t n = seen_.size();
    for (size_t k = 0; k < n;) {
      if (!IsNeutral(T(k))) {
        ++k;
        continue;
      }
      size_t end = k;
      while (end < n && IsNeutral(T(end))) ++end;
      const Bidi before = k ? Strong(T(k - 1)).value_or(Bidi::R) : Bidi::R;
      const Bidi after = end < n ? Strong(T(end)).value_or(Bidi::R) : Bidi::R;
      const Bidi to = before == after ? before : Bidi::R;
      for (size_t j = k; j < end; ++j) T(j) = to;
      k = end;
    }
  }

  Work& work_;
  std::vector<Char>& chars_;
  std::vector<size_t>& seen_;
};

// Invisibles take their neighbour's level; separators, and spaces before them or at the end
// of the line, fall back to the paragraph's.
void SettleLevels(std::vector<Char>& chars) {
  for (size_t i = 0; i < chars.size(); ++i)
    if (chars[i].original == Bidi::BN) chars[i].level = i ? chars[i - 1].level : 1;
  bool trailing = true;
  for (size_t i = chars.size(); i-- > 0;) {
    const Bidi t = chars[i].original;
    if (t == Bidi::S || t == Bidi::B) {
      chars[i].level = 1;
      trailing = true;
    } else if (trailing && (t == Bidi::WS || t == Bidi::BN)) {
      chars[i].level = 1;
    } else {
      trailing = false;
    }
  }
}

void Append(std::u16string& out, std::u16string_view line, const Char& c) {
  const char32_t mirrored = c.level % 2 ? MirrorOf(c.code) : c.code;
  if (mirrored != c.code)
    out += static_cast<char16_t>(mirrored);
  else
    out.append(line.substr(c.begin, c.end - c.begin));
}

}  // namespace

void AppendVisualOrder(std::u16string_view line, std::u16string& out) {
  thread_local Work work;
  std::vector<Char>& chars = work.chars;
  Decode(line, chars);
  Resolver(work).Resolve();
  SettleLevels(chars);
  // A letter and its marks move as one cluster, taking the letter's level.
  std::vector<std::pair<size_t, size_t>>& clusters = work.clusters;
  clusters.clear();
  for (size_t i = 0; i < chars.size(); ++i) {
    if (i > 0 && chars[i].original == Bidi::NSM) {
      clusters.back().second = i + 1;
    } else {
      clusters.emplace_back(i, i + 1);
    }
  }
  const auto level = [&](const auto& cluster) { return chars[cluster.first].level; };
  for (auto it = clusters.begin(); it != clusters.end();) {
    if (level(*it) < 2) {
      ++it;
      continue;
    }
    auto end = std::find_if(it, clusters.end(), [&](const auto& c) { return level(c) < 2; });
    std::reverse(it, end);
    it = end;
  }
  std::reverse(clusters.begin(), clusters.end());
  for (const auto& [first, last] : clusters)
    for (size_t i = first; i < last; ++i) Append(out, line, chars[i]);
}

std::u16string VisualOrder(std::u16string_view line) {
  std::u16string out;
  out.reserve(line.size());
  AppendVisualOrder(line, out);
  return out;
}

}  // namespace text

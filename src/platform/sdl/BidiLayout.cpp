#include "platform/sdl/BidiLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <limits>

namespace engine::sdl {
namespace {

using Levels = std::vector<FriBidiLevel>;

Levels ParagraphLevels(std::u32string_view text) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  Levels levels(text.size());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  // The base direction is fixed rather than detected, so a paragraph that starts with a Latin word
  // is still laid out from the right.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  // FriBidi fails only on running out of memory: the text then reads as one right-to-left run.
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                           levels.data()))
    std::fill(levels.begin(), levels.end(), FriBidiLevel{1});
  return levels;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Runs of one level in logical order, for the stretch [begin, end) of a paragraph.
struct LevelRun {
  size_t begin, end;
  FriBidiLevel level;
};

std::vector<LevelRun> LevelRuns(const Levels& levels, size_t begin, size_t end) {
  std::vector<LevelRun> runs;
  for (size_t i = begin; i < end; ++i) {
    if (runs.empty() || runs.back().level != levels[i])
      runs.push_back({i, i + 1, levels[i]});
    else
      runs.back().end = i + 1;
  }
  return runs;
}

// The width of the paragraph's first n code units, for each n: a line's width is the
// difference of two entries, so no line is measured twice.
std::vector<double> WidthsBefore(std::u32string_view text, const Levels& levels,
                                 const RunAdvances& advances) {
  std::vector<float> each;
  each.reserve(text.size());
  for (const LevelRun& r : LevelRuns(levels, 0, text.size())) {
    advances({std::u32string(text.substr(r.begin, r.end - r.begin)), (r.level & 1) != 0}, each);
    each.resize(r.end, 0.f);
  }
  std::vector<double> before(text.size() + 1, 0.0);
  for (size_t i = 0; i < text.size(); ++i) before[i + 1] = before[i] + each[i];
  return before;
}

// Reverses every longest sequence of runs at or above each level, from the highest level
// down to the lowest odd one.
TextLine VisualLine(std::u32string_view text, const Levels& levels, size_t begin, size_t end) {
  std::vector<LevelRun> runs = LevelRuns(levels, begin, end);
  // With no odd level in the line, lowestOdd stays at the type's maximum and the loop below leaves
  // the order alone.
  FriBidiLevel highest = 0, lowestOdd = std::numeric_limits<FriBidiLevel>::max();
  for (const LevelRun& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  // Runs A, B, C at levels 1, 2, 1: level 2 reverses B alone, level 1 reverses all three, giving
  // C, B, A. Characters inside a run stay in logical order for the shaper.
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
      i = j;
    }
  }
  TextLine line;
  for (const LevelRun& r : runs)
    line.push_back({std::u32string(text.substr(r.begin, r.end - r.begin)), (r.level & 1) != 0});
  return line;
}

// Ends of lines in logical order: each line ends after the spaces that follow its last word.
std::vector<size_t> LineEnds(std::u32string_view text, const std::vector<double>& before,
                             float maxWidth, size_t maxLines) {
  std::vector<size_t> ends;
  size_t start = 0, lastFit = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool wordEnd = i == text.size() || (IsSpace(text[i]) && i > 0 && !IsSpace(text[i - 1]));
    if (!wordEnd) continue;
    const bool fits = maxWidth <= 0 || before[i] - before[start] <= maxWidth;
    if (!fits && lastFit > start) {
      ends.push_back(lastFit);
      if (ends.size() == maxLines) return ends;
      start = lastFit;
    }
    size_t next = i;
    while (next < text.size() && IsSpace(text[next])) ++next;
    lastFit = next;
  }
  ends.push_back(text.size());
  return ends;
}

void LayoutParagraph(std::u32string_view text, float maxWidth, const RunAdvances& advances,
                     size_t maxLines, std::vector<TextLine>& lines) {
  const Levels levels = ParagraphLevels(text);
  std::vector<double> before;
  if (maxWidth > 0) before = WidthsBefore(text, levels, advances);
  size_t begin = 0;
  for (size_t end : LineEnds(text, before, maxWidth, maxLines - lines.size())) {
    size_t shown = end;
    while (shown > begin && IsSpace(text[shown - 1])) --shown;
    lines.push_back(VisualLine(text, levels, begin, shown));
    begin = end;
  }
}

}  // namespace

std::vector<TextLine> LayoutRightToLeft(std::u32string_view text, float maxWidth,
                                        const RunAdvances& advances, size_t maxLines) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (lines.size() < maxLines) {
    const size_t end = std::min(text.find(U'\n', begin), text.size());
    LayoutParagraph(text.substr(begin, end - begin), maxWidth, advances, maxLines, lines);
    if (end == text.size()) break;
    begin = end + 1;
  }
  return lines;
}

}  // namespace engine::sdl

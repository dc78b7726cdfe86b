/*
 * Answers per-character questions for laying out bidirectional text: the class of a code point,
 * its mirrored glyph and its bracket partner. Classes come from a sorted range table searched by
 * bisection, with a few blocks expanded into direct look-ups on first use. Mirroring and both
 * bracket queries share one pair table, guarded by a cheap range test that turns most letters away
 * before the scan. Compile-time checks tie the tables to the assumptions that the searches make
 * about them.
 */
#include "text/BidiClass.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace text {
namespace {

// Both ends are inclusive, so a single character has first equal to last.
struct Range {
  char32_t first, last;
  Bidi type;
};

// Ranges in ascending order; what none covers is L.
constexpr Range kRanges[] = {
    {0x00, 0x08, Bidi::BN},      {0x09, 0x09, Bidi::S},        {0x0A, 0x0A, Bidi::B},
    {0x0B, 0x0B, Bidi::S},       {0x0C, 0x0C, Bidi::WS},       {0x0D, 0x0D, Bidi::B},
    {0x0E, 0x1B, Bidi::BN},      {0x1C, 0x1E, Bidi::B},        {0x1F, 0x1F, Bidi::S},
    {0x20, 0x20, Bidi::WS},      {0x21, 0x22, Bidi::ON},       {0x23, 0x25, Bidi::ET},
    {0x26, 0x2A, Bidi::ON},      {0x2B, 0x2B, Bidi::ES},       {0x2C, 0x2C, Bidi::CS},
    {0x2D, 0x2D, Bidi::ES},      {0x2E, 0x2F, Bidi::CS},       {0x30, 0x39, Bidi::EN},
    {0x3A, 0x3A, Bidi::CS},      {0x3B, 0x40, Bidi::ON},       {0x5B, 0x60, Bidi::ON},
    {0x7B, 0x7E, Bidi::ON},      {0x7F, 0x84, Bidi::BN},       {0x85, 0x85, Bidi::B},
    {0x86, 0x9F, Bidi::BN},      {0xA0, 0xA0, Bidi::CS},       {0xA1, 0xA1, Bidi::ON},
    {0xA2, 0xA5, Bidi::ET},      {0xA6, 0xA9, Bidi::ON},       {0xAB, 0xAC, Bidi::ON},
    {0xAD, 0xAD, Bidi::BN},      {0xAE, 0xAF, Bidi::ON},       {0xB0, 0xB1, Bidi::ET},
    {0xB2, 0xB3, Bidi::EN},      {0xB4, 0xB4, Bidi::ON},       {0xB6, 0xB8, Bidi::ON},
    {0xB9, 0xB9, Bidi::EN},      {0xBB, 0xBF, Bidi::ON},       {0xD7, 0xD7, Bidi::ON},
    {0xF7, 0xF7, Bidi::ON},      {0x0300, 0x036F, Bidi::NSM},  {0x0590, 0x05FF, Bidi::R},
    {0x0600, 0x0605, Bidi::AN},  {0x0606, 0x0607, Bidi::ON},   {0x0608, 0x0608, Bidi::AL},
    {0x0609, 0x060A, Bidi::ET},  {0x060B, 0x060B, Bidi::AL},   {0x060C, 0x060C, Bidi::CS},
    {0x060D, 0x060D, Bidi::AL},  {0x060E, 0x060F, Bidi::ON},   {0x0610, 0x061A, Bidi::NSM},
    {0x061B, 0x064A, Bidi::AL},  {0x064B, 0x065F, Bidi::NSM},  {0x0660, 0x0669, Bidi::AN},
    {0x066A, 0x066A, Bidi::ET},  {0x066B, 0x066C, Bidi::AN},   {0x066D, 0x066F, Bidi::AL},
    {0x0670, 0x0670, Bidi::NSM}, {0x0671, 0x06D5, Bidi::AL},   {0x06D6, 0x06DC, Bidi::NSM},
    {0x06DD, 0x06DD, Bidi::AN},  {0x06DE, 0x06DE, Bidi::ON},   {0x06DF, 0x06E4, Bidi::NSM},
    {0x06E5, 0x06E6, Bidi::AL},  {0x06E7, 0x06E8, Bidi::NSM},  {0x06E9, 0x06E9, Bidi::ON},
    {0x06EA, 0x06ED, Bidi::NSM}, {0x06EE, 0x06EF, Bidi::AL},   {0x06F0, 0x06F9, Bidi::EN},
    {0x06FA, 0x08FF, Bidi::AL},  {0x2000, 0x200A, Bidi::WS},   {0x200B, 0x200D, Bidi::BN},
    {0x200E, 0x200E, Bidi::L},   {0x200F, 0x200F, Bidi::R},    {0x2010, 0x2027, Bidi::ON},
    {0x2028, 0x2028, Bidi::WS},  {0x2029, 0x2029, Bidi::B},    {0x202A, 0x202E, Bidi::BN},
    {0x202F, 0x202F, Bidi::CS},  {0x2030, 0x2034, Bidi::ET},   {0x2035, 0x2043, Bidi::ON},
    {0x2044, 0x2044, Bidi::CS},  {0x2045, 0x205E, Bidi::ON},   {0x205F, 0x205F, Bidi::WS},
    {0x2060, 0x206F, Bidi::BN},  {0x2070, 0x2070, Bidi::EN},   {0x2074, 0x2079, Bidi::EN},
    {0x207A, 0x207B, Bidi::ES},  {0x207C, 0x207E, Bidi::ON},   {0x2080, 0x2089, Bidi::EN},
    {0x208A, 0x208B, Bidi::ES},  {0x208C, 0x208E, Bidi::ON},   {0x20A0, 0x20CF, Bidi::ET},
    {0x20D0, 0x20F0, Bidi::NSM}, {0x2190, 0x2211, Bidi::ON},   {0x2212, 0x2212, Bidi::ES},
    {0x2213, 0x2213, Bidi::ET},  {0x2214, 0x2335, Bidi::ON},   {0x237B, 0x2394, Bidi::ON},
    {0x2396, 0x2487, Bidi::ON},  {0x2488, 0x249B, Bidi::EN},   {0x24EA, 0x26AB, Bidi::ON},
    {0x26AD, 0x27FF, Bidi::ON},  {0x2900, 0x2B73, Bidi::ON},   {0x2E00, 0x2E4F, Bidi::ON},
    {0x3000, 0x3000, Bidi::WS},  {0x3001, 0x3004, Bidi::ON},   {0x3008, 0x3020, Bidi::ON},
    {0xFB1D, 0xFB4F, Bidi::R},   {0xFB50, 0xFD3D, Bidi::AL},   {0xFD3E, 0xFD3F, Bidi::ON},
    {0xFD40, 0xFDFF, Bidi::AL},  {0xFE00, 0xFE0F, Bidi::NSM},  {0xFE10, 0xFE19, Bidi::ON},
    {0xFE20, 0xFE2F, Bidi::NSM}, {0xFE30, 0xFE4F, Bidi::ON},   {0xFE50, 0xFE50, Bidi::CS},
    {0xFE51, 0xFE51, Bidi::ON},  {0xFE52, 0xFE52, Bidi::CS},   {0xFE54, 0xFE54, Bidi::ON},
    {0xFE55, 0xFE55, Bidi::CS},  {0xFE56, 0xFE5E, Bidi::ON},   {0xFE5F, 0xFE5F, Bidi::ET},
    {0xFE60, 0xFE61, Bidi::ON},  {0xFE62, 0xFE63, Bidi::ES},   {0xFE64, 0xFE66, Bidi::ON},
    {0xFE68, 0xFE68, Bidi::ON},  {0xFE69, 0xFE6A, Bidi::ET},   {0xFE6B, 0xFE6B, Bidi::ON},
    {0xFE70, 0xFEFE, Bidi::AL},  {0xFEFF, 0xFEFF, Bidi::BN},   {0xFF01, 0xFF02, Bidi::ON},
    {0xFF03, 0xFF05, Bidi::ET},  {0xFF06, 0xFF0A, Bidi::ON},   {0xFF0B, 0xFF0B, Bidi::ES},
    {0xFF0C, 0xFF0C, Bidi::CS},  {0xFF0D, 0xFF0D, Bidi::ES},   {0xFF0E, 0xFF0F, Bidi::CS},
    {0xFF10, 0xFF19, Bidi::EN},  {0xFF1A, 0xFF1A, Bidi::CS},   {0xFF1B, 0xFF20, Bidi::ON},
    {0xFF3B, 0xFF40, Bidi::ON},  {0xFF5B, 0xFF65, Bidi::ON},   {0xFFF9, 0xFFFD, Bidi::ON},
    {0x10800, 0x10FFF, Bidi::R}, {0x1EE00, 0x1EEFF, Bidi::AL}, {0x1F000, 0x1FAFF, Bidi::ON},
};

// True when each range starts after the previous one ends and, from the second on, is not
// reversed. Gaps are allowed, since they mean L.
constexpr bool Ascending() {
  for (size_t i = 1; i < std::size(kRanges); ++i)
    if (kRanges[i].first <= kRanges[i - 1].last || kRanges[i].first > kRanges[i].last) return false;
  return true;
}
// Bisection gives wrong classes without any error on an unsorted or overlapping table, so a
// misplaced new range stops the build instead.
static_assert(Ascending());

// Each pair once, opening or left-hand glyph first.
constexpr std::pair<char32_t, char32_t> kMirrors[] = {
    {0x28, 0x29},     {0x3C, 0x3E},     {0x5B, 0x5D},     {0x7B, 0x7D},     {0xAB, 0xBB},
    {0x2039, 0x203A}, {0x2045, 0x2046}, {0x207D, 0x207E}, {0x208D, 0x208E}, {0x2264, 0x2265},
    {0x2266, 0x2267}, {0x2329, 0x232A}, {0x3008, 0x3009}, {0x300A, 0x300B}, {0x300C, 0x300D},
    {0x300E, 0x300F}, {0x3010, 0x3011}, {0x3014, 0x3015}, {0x3016, 0x3017}, {0x3018, 0x3019},
    {0x301A, 0x301B}, {0xFE59, 0xFE5A}, {0xFE5B, 0xFE5C}, {0xFE5D, 0xFE5E}, {0xFF08, 0xFF09},
    {0xFF1C, 0xFF1E}, {0xFF3B, 0xFF3D}, {0xFF5B, 0xFF5D}, {0xFF5F, 0xFF60}, {0xFF62, 0xFF63},
};

// Paired brackets are the mirrored pairs above that are punctuation, not comparisons.
bool IsBracketPair(const std::pair<char32_t, char32_t>& p) {
  // The left glyph identifies the pair. Besides the less-than signs this also leaves out the angle
  // quotation marks 0xAB and 0x2039; all of these still mirror, but they do not pair as brackets.
  return p.first != 0x3C && p.first != 0xAB && p.first != 0x2039 && p.first != 0x2264 &&
         p.first != 0x2266 && p.first != 0xFF1C;
}

Bidi SearchedClassOf(char32_t c) {
  // Finds the first range that starts after c, so the one before it is the only range that can
  // hold c. For 0x41 that search stops at 0x5B; the step back gives 0x3B to 0x40, which ends too
  // early, and the answer is L.
  const auto* range = std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                                       [](char32_t v, const Range& r) { return v < r.first; });
  // Guards the decrement. The table starts at 0, so this is reached only if its first range is
  // ever moved up.
  if (range == std::begin(kRanges)) return Bidi::L;
  --range;
  return c <= range->last ? range->type : Bidi::L;
}

// The classes of a block of 256 code points, looked up once.
struct Block {
  // Filled by the same search that serves the other code points, so a block and the range table
  // cannot disagree.
  explicit Block(char32_t first) : first(first) {
    for (char32_t i = 0; i < 256; ++i) types[i] = SearchedClassOf(first + i);
  }
  char32_t first;
  std::array<Bidi, 256> types;
};

// Where mirrored characters lie: not among the Arabic letters, their presentation forms and
// the joiners, which are nearly all of the game's text.
constexpr bool MayMirror(char32_t c) {
  // A false answer is final, while a true one only permits the scan of the pairs. Too wide a range
  // therefore costs time, but too narrow a one would lose a mirror.
  return c < 0xBC || (c >= 0x2039 && c <= 0x301B) || (c >= 0xFE59 && c <= 0xFE5E) || c >= 0xFF08;
}
// A pair added outside those ranges would never be found, so it fails the build here.
static_assert(std::all_of(std::begin(kMirrors), std::end(kMirrors), [](const auto& pair) {
  return MayMirror(pair.first) && MayMirror(pair.second);
}));

}  // namespace

// The game's text is nearly all Latin-1 and Arabic letters, plain or in their presentation
// forms: those blocks come from a table.
Bidi BidiClassOf(char32_t c) {
  // Built once, on the first call, and kept for the life of the program. Code points outside these
  // six blocks take the search below.
  static const Block blocks[] = {Block(0),      Block(0x600),  Block(0xFB00),
                                 Block(0xFC00), Block(0xFD00), Block(0xFE00)};
  // The subtraction is unsigned, so a c below the block wraps to a huge value and one comparison
  // tests both ends. For 0x627, block 0 leaves 0x627 and fails; block 0x600 leaves 0x27, which is
  // the index.
  for (const Block& block : blocks)
    if (c - block.first < 0x100) return block.types[c - block.first];
  return SearchedClassOf(c);
}

char32_t MirrorOf(char32_t c) {
  if (!MayMirror(c)) return c;
  // Each pair is stored once, so both halves are compared: 0x28 gives 0x29 and 0x29 gives 0x28.
  // Mirroring twice returns the original character.
  for (const auto& [left, right] : kMirrors) {
    if (c == left) return right;
    if (c == right) return left;
  }
  return c;
}

// Only the left half is compared: 0x28 gives 0x29, but 0x29 gives 0. So does 0x3C, which MirrorOf
// would swap. No pair contains 0, so it can stand for no partner.
char32_t ClosingBracketOf(char32_t c) {
  if (!MayMirror(c)) return 0;
  for (const auto& pair : kMirrors)
    if (pair.first == c && IsBracketPair(pair)) return pair.second;
  return 0;
}

// The counterpart of ClosingBracketOf, matching the right half under the same bracket test: 0x29
// is true, 0x28 and 0x3E are false.
bool IsClosingBracket(char32_t c) {
  if (!MayMirror(c)) return false;
  for (const auto& pair : kMirrors)
    if (pair.second == c && IsBracketPair(pair)) return true;
  return false;
}

}  // namespace text

#include "text/PersianChar.h"

#include <algorithm>
#include <vector>

namespace {

using Row = std::array<char16_t, 6>;

// Every row of the table that is not all zeros. The forms are the presentation forms whose
// compatibility decomposition is the letter tagged isolated, final, initial or medial.
// Right-joining letters have no initial or medial column. A mark keeps itself as its isolated
// form (the other columns are never read). U+066E and U+066F stand for U+065E and U+065F.
constexpr Row kRows[] = {
    {0x0621, 0x0007, 0xFE80, 0xFE80, 0xFE80, 0xFE80},
    {0x0622, 0x0806, 0xFE81, 0xFE82, 0xFEF5, 0xFEF6},
    {0x0623, 0x0806, 0xFE83, 0xFE84, 0xFEF7, 0xFEF8},
    {0x0624, 0x0804, 0xFE85, 0xFE86, 0x0000, 0x0000},
    {0x0625, 0x0806, 0xFE87, 0xFE88, 0xFEF9, 0xFEFA},
    {0x0626, 0x0881, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0x0806, 0xFE8D, 0xFE8E, 0xFEFB, 0xFEFC},
    {0x0628, 0x0881, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},
    {0x0629, 0x0804, 0xFE93, 0xFE94, 0x0000, 0x0000},
    {0x062A, 0x0881, 0xFE95, 0xFE96, 0xFE97, 0xFE98},
    {0x062B, 0x0881, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},
    {0x062C, 0x0881, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},
    {0x062D, 0x0881, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},
    {0x062E, 0x0881, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},
    {0x062F, 0x0804, 0xFEA9, 0xFEAA, 0x0000, 0x0000},
    {0x0630, 0x0804, 0xFEAB, 0xFEAC, 0x0000, 0x0000},
    {0x0631, 0x0804, 0xFEAD, 0xFEAE, 0x0000, 0x0000},
    {0x0632, 0x0804, 0xFEAF, 0xFEB0, 0x0000, 0x0000},
    {0x0633, 0x0881, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},
    {0x0634, 0x0881, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},
    {0x0635, 0x0881, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},
    {0x0636, 0x0881, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},
    {0x0637, 0x0881, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},
    {0x0638, 0x0881, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},
    {0x0639, 0x0881, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},
    {0x063A, 0x0881, 0xFECD, 0xFECE, 0xFECF, 0xFED0},
    {0x0640, 0x0888, 0x0640, 0x0640, 0x0640, 0x0640},
    {0x0641, 0x0881, 0xFED1, 0xFED2, 0xFED3, 0xFED4},
    {0x0642, 0x0881, 0xFED5, 0xFED6, 0xFED7, 0xFED8},
    {0x0643, 0x0881, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},
    {0x0644, 0x0883, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},
    {0x0645, 0x0881, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},
    {0x0646, 0x0881, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},
    {0x0647, 0x0881, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},
    {0x0648, 0x0804, 0xFEED, 0xFEEE, 0x0000, 0x0000},
    {0x0649, 0x0804, 0xFEEF, 0xFEF0, 0x0000, 0x0000},
    {0x064A, 0x0881, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x064B, 0x000C, 0x064B, 0xFE70, 0xFE71, 0xFE71},
    {0x064C, 0x000C, 0x064C, 0xFE72, 0xFE72, 0xFE72},
    {0x064D, 0x000C, 0x064D, 0xFE74, 0xFE74, 0xFE74},
    {0x064E, 0x000A, 0x064E, 0xFE76, 0xFE77, 0xFE77},
    {0x064F, 0x000A, 0x064F, 0xFE78, 0xFE79, 0xFE79},
    {0x0650, 0x000A, 0x0650, 0xFE7A, 0xFE7B, 0xFE7B},
    {0x0651, 0x000A, 0x0651, 0xFE7C, 0xFE7D, 0xFE7D},
    {0x0652, 0x000A, 0x0652, 0xFE7E, 0xFE7F, 0xFE7F},
    {0x0660, 0x000B, 0x0660, 0x0660, 0x0660, 0x0660},
    {0x0661, 0x000B, 0x0661, 0x0661, 0x0661, 0x0661},
    {0x0662, 0x000B, 0x0662, 0x0662, 0x0662, 0x0662},
    {0x0663, 0x000B, 0x0663, 0x0663, 0x0663, 0x0663},
    {0x0664, 0x000B, 0x0664, 0x0664, 0x0664, 0x0664},
    {0x0665, 0x000B, 0x0665, 0x0665, 0x0665, 0x0665},
    {0x0666, 0x000B, 0x0666, 0x0666, 0x0666, 0x0666},
    {0x0667, 0x000B, 0x0667, 0x0667, 0x0667, 0x0667},
    {0x0668, 0x000B, 0x0668, 0x0668, 0x0668, 0x0668},
    {0x0669, 0x000B, 0x0669, 0x0669, 0x0669, 0x0669},
    {0x066E, 0x000E, 0x065E, 0x065E, 0x065E, 0x065E},
    {0x066F, 0x000E, 0x065F, 0x065F, 0x065F, 0x065F},
    {0x0671, 0x0804, 0xFB50, 0xFB51, 0x0000, 0x0000},
    {0x0679, 0x0881, 0xFB66, 0xFB67, 0xFB68, 0xFB69},
    {0x067A, 0x0881, 0xFB5E, 0xFB5F, 0xFB60, 0xFB61},
    {0x067B, 0x0881, 0xFB52, 0xFB53, 0xFB54, 0xFB55},
    {0x067E, 0x0881, 0xFB56, 0xFB57, 0xFB58, 0xFB59},
    {0x067F, 0x0881, 0xFB62, 0xFB63, 0xFB64, 0xFB65},
    {0x0680, 0x0881, 0xFB5A, 0xFB5B, 0xFB5C, 0xFB5D},
    {0x0683, 0x0881, 0xFB76, 0xFB77, 0xFB78, 0xFB79},
    {0x0684, 0x0881, 0xFB72, 0xFB73, 0xFB74, 0xFB75},
    {0x0686, 0x0881, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},
    {0x0687, 0x0881, 0xFB7E, 0xFB7F, 0xFB80, 0xFB81},
    {0x0688, 0x0804, 0xFB88, 0xFB89, 0x0000, 0x0000},
    {0x068C, 0x0804, 0xFB84, 0xFB85, 0x0000, 0x0000},
    {0x068D, 0x0804, 0xFB82, 0xFB83, 0x0000, 0x0000},
    {0x068E, 0x0804, 0xFB86, 0xFB87, 0x0000, 0x0000},
    {0x0691, 0x0804, 0xFB8C, 0xFB8D, 0x0000, 0x0000},
    {0x0698, 0x0804, 0xFB8A, 0xFB8B, 0x0000, 0x0000},
    {0x06A4, 0x0881, 0xFB6A, 0xFB6B, 0xFB6C, 0xFB6D},
    {0x06A6, 0x0881, 0xFB6E, 0xFB6F, 0xFB70, 0xFB71},
    {0x06A9, 0x0881, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},
    {0x06AD, 0x0881, 0xFBD3, 0xFBD4, 0xFBD5, 0xFBD6},
    {0x06AF, 0x0881, 0xFB92, 0xFB93, 0xFB94, 0xFB95},
    {0x06B1, 0x0881, 0xFB9A, 0xFB9B, 0xFB9C, 0xFB9D},
    {0x06B3, 0x0881, 0xFB96, 0xFB97, 0xFB98, 0xFB99},
    {0x06BA, 0x0804, 0xFB9E, 0xFB9F, 0x0000, 0x0000},
    {0x06BB, 0x0881, 0xFBA0, 0xFBA1, 0xFBA2, 0xFBA3},
    {0x06BE, 0x0881, 0xFBAA, 0xFBAB, 0xFBAC, 0xFBAD},
    {0x06C0, 0x0804, 0xFBA4, 0xFBA5, 0x0000, 0x0000},
    {0x06C1, 0x0881, 0xFBA6, 0xFBA7, 0xFBA8, 0xFBA9},
    {0x06C5, 0x0804, 0xFBE0, 0xFBE1, 0x0000, 0x0000},
    {0x06C6, 0x0804, 0xFBD9, 0xFBDA, 0x0000, 0x0000},
    {0x06C7, 0x0804, 0xFBD7, 0xFBD8, 0x0000, 0x0000},
    {0x06C8, 0x0804, 0xFBDB, 0xFBDC, 0x0000, 0x0000},
    {0x06C9, 0x0804, 0xFBE2, 0xFBE3, 0x0000, 0x0000},
    {0x06CB, 0x0804, 0xFBDE, 0xFBDF, 0x0000, 0x0000},
    {0x06CC, 0x0881, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},
    {0x06D0, 0x0881, 0xFBE4, 0xFBE5, 0xFBE6, 0xFBE7},
    {0x06D2, 0x0804, 0xFBAE, 0xFBAF, 0x0000, 0x0000},
    {0x06D3, 0x0804, 0xFBB0, 0xFBB1, 0x0000, 0x0000},
};

PersianChar::Table BuildTable() {
  PersianChar::Table table{};
  for (const Row& row : kRows) table[row[0] - PersianChar::kFirstChar] = row;
  return table;
}

enum ShapeFlags : uint8_t {
  kConnectsToNext = 1,  // LEFT_CHAR_MASK
  kConnectsToPrev = 2,  // RIGHT_NOLEFT_CHAR_MASK
  kVowelMark = 4,       // TASHKEEL exactly: joining looks through it
  kLam = 8,
  kAlef = 16,
};

enum PieceBits : uint8_t { kMark = 1, kNumber = 2 };

// For each code unit below U+0700: whether it is a mark that draws on the unit before it
// (vowel and Quranic marks) or a number character. Nothing from U+0700 on is either, apart
// from surrogates, which Mirror tests itself.
constexpr std::array<uint8_t, 0x700> BuildPieceBits() {
  std::array<uint8_t, 0x700> bits{};
  for (char16_t c = 0; c < 0x700; ++c) {
    const bool mark = (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
                      (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
                      c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
    bits[c] = (mark ? kMark : 0) | (PersianChar::isNumber(c) ? kNumber : 0);
  }
  return bits;
}
constexpr std::array<uint8_t, 0x700> kPieceBits = BuildPieceBits();

unsigned PieceBitsOf(char16_t c) {
  return kPieceBits[std::min<unsigned>(c, 0x6FF)];
}
bool IsHighSurrogate(char16_t c) {
  return (c & 0xFC00) == 0xD800;
}
bool IsLowSurrogate(char16_t c) {
  return (c & 0xFC00) == 0xDC00;
}

// Copies text mirrored into out (of the same length). The pieces that keep their own order
// are a code unit or a surrogate pair with the marks that follow it, and runs of such pieces
// that start with number characters. The bookkeeping is arithmetic rather than branches, which
// a processor could not predict in running text.
void Mirror(std::u16string_view text, char16_t* out) {
  const size_t n = text.size();
  std::reverse_copy(text.begin(), text.end(), out);
  if (n == 0) return;
  size_t pieceStart = 0;
  unsigned numbers = PieceBitsOf(text[0]) & kNumber;
  for (size_t i = 1; i < n; ++i) {
    const char16_t c = text[i];
    const unsigned bits = PieceBitsOf(c);
    const bool continues =
        (bits & kMark) | (bits & numbers) | (IsLowSurrogate(c) & IsHighSurrogate(text[i - 1]));
    if (!continues && i - pieceStart > 1) std::reverse(out + (n - i), out + (n - pieceStart));
    const size_t keep = 0 - static_cast<size_t>(continues);  // all ones inside a piece
    pieceStart = (pieceStart & keep) | (i & ~keep);
    numbers = (numbers & keep) | (bits & kNumber & ~keep);
  }
  if (n - pieceStart > 1) std::reverse(out, out + (n - pieceStart));
}

// A line copied with two spaces after it, so that shaping may look two units ahead anywhere;
// on the stack for the lines of the game.
class PaddedLine {
 public:
  explicit PaddedLine(std::u16string_view text) : size_(text.size()) {
    if (size_ + 2 > local_.size()) heap_.resize(size_ + 2);
    char16_t* d = data();
    std::copy(text.begin(), text.end(), d);
    d[size_] = d[size_ + 1] = u' ';
  }
  char16_t* data() { return heap_.empty() ? local_.data() : heap_.data(); }
  size_t size() const { return size_; }

 private:
  size_t size_;
  std::array<char16_t, 256> local_;
  std::vector<char16_t> heap_;
};

}  // namespace

PersianChar::PersianChar() : allchar(BuildTable()), shapes_(BuildShapes(allchar)) {}

PersianChar::Shapes PersianChar::BuildShapes(const Table& table) {
  constexpr char16_t kAlefs[] = {0x0622, 0x0623, 0x0625, 0x0627};
  Shapes shapes{};
  for (int r = 0; r < kRows - 1; ++r) {  // the last entry passes everything through
    const auto& row = table[r];
    const uint16_t c = row[1];
    Shape& s = shapes[r];
    s.flags = ((c & LEFT_CHAR_MASK) ? kConnectsToNext : 0) |
              ((c & RIGHT_NOLEFT_CHAR_MASK) ? kConnectsToPrev : 0) |
              (c == TASHKEEL ? kVowelMark : 0);
    switch (c & 0x000F) {
      case NOTARABIC_CHAR:
      case NOTUSED_CHAR:
        break;
      case RIGHT_LEFT_CHAR_LAM:
        s.flags |= kLam;
        for (int a = 0; a < 4; ++a) {
          const auto& alef = table[kAlefs[a] - kFirstChar];
          if ((alef[1] & 0x000F) != RIGHT_NOLEFT_CHAR_ALEF) continue;
          s.form[4 + 2 * a] = alef[4];
          s.form[5 + 2 * a] = alef[5];
        }
        [[fallthrough]];
      case RIGHT_LEFT_CHAR:
        for (int w = 0; w < 4; ++w) s.form[w] = row[2 + w];
        break;
      case RIGHT_NOLEFT_CHAR_ALEF:
        s.flags |= kAlef;
        s.alef = static_cast<uint8_t>(std::find(kAlefs, kAlefs + 4, row[0]) - kAlefs);
        [[fallthrough]];
      case RIGHT_NOLEFT_CHAR:
        for (int w = 0; w < 4; ++w) s.form[w] = row[2 + (w & 1)];
        break;
      default:
        std::fill_n(s.form.begin(), 4, row[2]);
        break;
    }
  }
  return shapes;
}

const PersianChar::Shape& PersianChar::ShapeOf(char16_t ch) const {
  const unsigned row = static_cast<unsigned>(ch) - kFirstChar;
  return shapes_[row < kRows - 1 ? row : kRows - 1];
}

uint16_t PersianChar::getCase(char16_t ch) const {
  const unsigned row = static_cast<unsigned>(ch) - kFirstChar;
  return row < kRows - 1 ? allchar[row][1] : NOTARABIC_CHAR;
}

char16_t PersianChar::getShape(char16_t ch, int w) const {
  const unsigned row = static_cast<unsigned>(ch) - kFirstChar;
  if (row >= kRows || w < 0 || w > 3) return ch;
  return allchar[row][2 + w];
}

// Whether the letter before the vowel mark at `mark` joins the first letter after the marks
// (a nunation mark is no vowel mark: it ends the word's joining). text ends in a space.
bool PersianChar::JoinsAcrossMarks(const char16_t* text, size_t mark) const {
  while (ShapeOf(text[mark]).flags & kVowelMark) ++mark;
  return ShapeOf(text[mark]).flags & kConnectsToPrev;
}

// A letter joins the previous one when that connects on its left, and the next one when that
// connects on its right; vowel marks between them are looked through. Whether a unit is a vowel
// mark is too irregular for a processor to predict, so those choices are arithmetic. text has
// two spaces after its n units; the shaped text is written over it (never ahead of the
// reading) and its length returned.
size_t PersianChar::ShapeInPlace(char16_t* text, size_t n) const {
  const auto bit = [](const Shape* s, uint8_t flag) -> unsigned { return (s->flags & flag) != 0; };
  size_t o = 0;
  unsigned joinsPrev = 0;
  const Shape* at = &ShapeOf(text[0]);
  const Shape* next = &ShapeOf(text[1]);
  for (size_t i = 0; i < n; ++i) {
    const Shape* afterNext = &ShapeOf(text[i + 2]);
    if ((at->flags & kLam) && (next->flags & kAlef)) {
      text[o++] = at->form[4 + 2 * next->alef + joinsPrev];
      joinsPrev = 0;  // an alef never connects on its left
      ++i;            // the alef is part of the ligature
      at = afterNext;
      next = &ShapeOf(text[i + 2]);
      continue;
    }
    const unsigned markNext = 0u - bit(next, kVowelMark);  // all ones after a vowel mark
    const unsigned ahead = (afterNext->flags & markNext) | (next->flags & ~markNext);
    unsigned joinsNext = (ahead & kConnectsToPrev) ? 1 : 0;
    if (ahead & kVowelMark) joinsNext = JoinsAcrossMarks(text, i + 1);  // two marks: rare
    const char16_t shaped = at->form[2 * joinsNext + joinsPrev];
    const char16_t keep = static_cast<char16_t>(0u - (shaped == 0));  // outside the table
    text[o++] = shaped | (text[i] & keep);
    const unsigned mark = 0u - bit(at, kVowelMark);
    joinsPrev = (joinsPrev & mark) | (bit(at, kConnectsToNext) & ~mark);
    at = next;
    next = afterNext;
  }
  return o;
}

std::u16string PersianChar::reshape(std::u16string_view text) const {
  PaddedLine line(text);
  return std::u16string(line.data(), ShapeInPlace(line.data(), line.size()));
}

std::u16string PersianChar::DisplayPersianText(std::u16string_view text) const {
  PaddedLine line(text);
  const std::u16string_view shaped(line.data(), ShapeInPlace(line.data(), line.size()));
  std::u16string out(shaped.size(), u'\0');
  Mirror(shaped, out.data());
  return out;
}

std::u16string PersianChar::reshape_browser(std::u16string_view text) const {
  std::u16string out = reshape(text);
  std::replace(out.begin(), out.end(), u'\u060C', u',');
  return out;
}

std::u16string PersianChar::reshape_reverse(std::u16string_view text) const {
  std::u16string logical(text.rbegin(), text.rend());
  std::u16string out = reshape(logical);
  std::reverse(out.begin(), out.end());
  return out;
}

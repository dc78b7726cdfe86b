#include "text/PersianChar.h"

#include <algorithm>
#include <array>

namespace {

using Row = std::array<char16_t, 6>;

// Every row of the table for a supported code point. The forms are the presentation forms whose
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

// The other code points of the range are in the table as not supported, with no forms.
PersianChar::Table BuildTable() {
  PersianChar::Table table{};
  for (int r = 0; r < PersianChar::kRows; ++r) {
    table[r] = {static_cast<char16_t>(PersianChar::kFirstChar + r), PersianChar::NOTUSED_CHAR};
  }
  for (const Row& row : kRows) table[row[0] - PersianChar::kFirstChar] = row;
  return table;
}

// Vowel and Quranic marks draw on the letter before them, so mirroring must not part them.
constexpr bool IsArabicMarkInBlock(char16_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
         c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

// Looked up rather than tested: running text is mostly letters of the same block. The last
// entry stands for every code unit outside the block.
constexpr std::array<bool, 0x101> kArabicMarks = [] {
  std::array<bool, 0x101> marks{};
  for (char16_t c = 0; c < 0x100; ++c) marks[c] = IsArabicMarkInBlock(0x0600 + c);
  return marks;
}();

bool IsArabicMark(char16_t c) {
  return kArabicMarks[std::min(static_cast<unsigned>(c) - 0x0600, 0x100u)];
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// End of the unit that mirroring keeps whole: one code unit or a surrogate pair, with the
// marks that follow it.
size_t ClusterEnd(std::u16string_view text, size_t i) {
  const size_t n = text.size();
  if (IsHighSurrogate(text[i]) && i + 1 < n && IsLowSurrogate(text[i + 1])) ++i;
  ++i;
  while (i < n && IsArabicMark(text[i])) ++i;
  return i;
}

}  // namespace

PersianChar::PersianChar() : allchar(BuildTable()), letters_(BuildLetters(allchar)) {}

// The joining rules of each class are applied here once, for every pair of neighbours, so that
// shaping a code unit is one look-up. The last row, that of U+06D3, which the class look-up
// does not accept, stands for every code unit that is passed through.
PersianChar::Letters PersianChar::BuildLetters(const Table& table) {
  Letters letters{};
  for (int r = 0; r < kRows - 1; ++r) {
    const auto& row = table[r];
    Letter& letter = letters[r];
    letter.joiningClass = row[1];
    for (int w = 0; w < 4; ++w) {
      const int joinPrev = w % 2;
      switch (row[1] & 0x000F) {
        case NOTARABIC_CHAR:
        case NOTUSED_CHAR:
          letter.forms[w] = kKeep;
          break;
        case RIGHT_LEFT_CHAR:
        case RIGHT_LEFT_CHAR_LAM:  // before an alef, the ligature is made apart
          letter.forms[w] = row[2 + w];
          break;
        case RIGHT_NOLEFT_CHAR:
        case RIGHT_NOLEFT_CHAR_ALEF:
          letter.forms[w] = row[2 + joinPrev];
          break;
        default:  // marks, hamza, kashida, digits: the isolated form
          letter.forms[w] = row[2];
          break;
      }
    }
  }
  letters[kRows - 1] = {NOTARABIC_CHAR, {kKeep, kKeep, kKeep, kKeep}};
  return letters;
}

const PersianChar::Letter& PersianChar::LetterOf(char16_t ch) const {
  const unsigned row = static_cast<unsigned>(ch) - kFirstChar;
  return letters_[std::min(row, unsigned{kRows - 1})];
}

uint16_t PersianChar::getCase(char16_t ch) const {
  return LetterOf(ch).joiningClass;
}

char16_t PersianChar::getShape(char16_t ch, int w) const {
  const unsigned row = static_cast<unsigned>(ch) - kFirstChar;
  if (row >= kRows || w < 0 || w > 3) return ch;
  return allchar[row][2 + w];
}

bool PersianChar::isNumber(char16_t ch) {
  return (ch >= 0x0023 && ch <= 0x0025) || ch == 0x002A || ch == 0x002B ||
         (ch >= 0x002D && ch <= 0x0039);
}

// A letter joins the next one when that one connects on its right. Vowel marks in between
// are looked through (a nunation mark is not: it ends the word's joining).
bool PersianChar::JoinsNext(std::u16string_view text, size_t i, uint16_t cPost) const {
  size_t next = i + 1;
  while (cPost == TASHKEEL) cPost = ++next < text.size() ? getCase(text[next]) : NOTARABIC_CHAR;
  return (cPost & RIGHT_NOLEFT_CHAR_MASK) != 0;
}

// Each code unit is looked up once, as the unit after the current one, and handed on. The
// text is taken to have a space on either side.
size_t PersianChar::ShapeInto(std::u16string_view text, char16_t* out) const {
  const size_t n = text.size();
  const auto letterAt = [&](size_t k) -> const Letter& { return LetterOf(k < n ? text[k] : u' '); };
  uint16_t cBefore = NOTARABIC_CHAR;       // the unit before the current one
  uint16_t cBeforeMarks = NOTARABIC_CHAR;  // the letter before the latest vowel marks
  const Letter* at = &letterAt(0);
  char16_t* o = out;
  for (size_t i = 0; i < n;) {
    const char16_t unit = text[i];
    const Letter& post = letterAt(i + 1);
    const uint16_t cAt = at->joiningClass;
    const uint16_t cPost = post.joiningClass;
    // a letter after a vowel mark joins the letter before the mark
    const uint16_t cPre = cBefore == TASHKEEL ? cBeforeMarks : cBefore;
    const int joinPrev = (cPre & LEFT_CHAR_MASK) ? 1 : 0;
    if ((cAt & 0x000F) == RIGHT_LEFT_CHAR_LAM && (cPost & 0x000F) == RIGHT_NOLEFT_CHAR_ALEF) {
      *o++ = allchar[text[i + 1] - kFirstChar][2 + 2 + joinPrev];  // the alef's row holds it
      i += 2;  // the alef is part of the ligature
      cBefore = cPost;
      at = &letterAt(i);
      continue;
    }
    if ((cAt & 0x000F) == TASHKEEL || (cAt & 0x000F) == TANWEEN) cBeforeMarks = cPre;
    const char16_t form = at->forms[2 * JoinsNext(text, i, cPost) + joinPrev];
    *o++ = form == kKeep ? unit : form;
    ++i;
    cBefore = cAt;
    at = &post;
  }
  return static_cast<size_t>(o - out);
}

std::u16string PersianChar::reshape(std::u16string_view text) const {
  std::u16string out(text.size(), u'\0');
  out.resize(ShapeInto(text, out.data()));
  return out;
}

// The whole shaped text is mirrored, then each piece that keeps its own order is copied back
// over its mirrored place. A unit that is no surrogate and no number, with no mark after it,
// is a piece of its own and already in place.
std::u16string PersianChar::DisplayPersianText(std::u16string_view text) const {
  const std::u16string shaped = reshape(text);
  const size_t n = shaped.size();
  std::u16string out(n, u'\0');
  for (size_t i = 0; i < n; ++i) out[n - 1 - i] = shaped[i];
  for (size_t i = 0; i < n;) {
    const bool markNext = i + 1 < n && IsArabicMark(shaped[i + 1]);
    if (!markNext && !isNumber(shaped[i]) && !IsHighSurrogate(shaped[i])) {
      ++i;
      continue;
    }
    size_t end = ClusterEnd(shaped, i);
    if (isNumber(shaped[i])) {
      while (end < n && isNumber(shaped[end])) end = ClusterEnd(shaped, end);
    }
    for (size_t to = n - end; i < end; ++i, ++to) out[to] = shaped[i];
  }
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

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Persian letter shaping for widgets that draw UTF-16 code units left to right and shape
// nothing themselves: each Arabic-script letter becomes the presentation form that fits its
// neighbours (lam-alef becomes one ligature), and DisplayPersianText then puts each line in the
// order such a widget must draw it to read right to left.
class PersianChar {
 public:
  // Joining classes: the low four bits are the class code, the mask bits say on which side a
  // letter connects.
  static constexpr uint16_t NOTARABIC_CHAR = 0x0000;
  static constexpr uint16_t RIGHT_LEFT_CHAR = 0x0001;
  static constexpr uint16_t RIGHT_LEFT_CHAR_LAM = 0x0003;
  static constexpr uint16_t RIGHT_NOLEFT_CHAR = 0x0004;
  static constexpr uint16_t RIGHT_NOLEFT_CHAR_ALEF = 0x0006;
  static constexpr uint16_t NORIGHT_NOLEFT_CHAR = 0x0007;
  static constexpr uint16_t TATWEEL_CHAR = 0x0008;
  static constexpr uint16_t TASHKEEL = 0x000A;
  static constexpr uint16_t TANWEEN = 0x000C;
  static constexpr uint16_t NOTUSED_CHAR = 0x000F;
  static constexpr uint16_t LEFT_CHAR_MASK = 0x0080;
  static constexpr uint16_t RIGHT_NOLEFT_CHAR_MASK = 0x0800;
  static constexpr uint16_t RIGHT_LEFT_CHAR_MASK = 0x0880;

  // Row r of allchar describes U+0621 + r: the code point, its joining class, then its
  // isolated, final, initial and medial forms.
  static constexpr char16_t kFirstChar = 0x0621;
  static constexpr int kRows = 179;
  using Table = std::array<std::array<char16_t, 6>, kRows>;

  PersianChar();

  // The joining class of ch; NOTARABIC_CHAR outside U+0621..U+06D2.
  uint16_t getCase(char16_t ch) const;
  // Form w of ch (0 isolated, 1 final, 2 initial, 3 medial); ch itself outside the table.
  char16_t getShape(char16_t ch, int w) const;
  // The shaped text in logical order; never longer than text.
  std::u16string reshape(std::u16string_view text) const;
  // The shaped text laid out for a left-to-right widget, line by line: the Persian reads right
  // to left, numbers of either kind of digits (with their separators) and Latin text keep their
  // reading order, brackets and quotation marks are mirrored. Lines keep their order.
  std::u16string DisplayPersianText(std::u16string_view text) const;
  // The same into `out`, whose contents it replaces: a caller that keeps `out` from line to line
  // has the lines laid out without allocating, once the buffers have grown to the longest.
  void DisplayPersianText(std::u16string_view text, std::u16string& out) const;
  // ASCII digits and the signs # $ % * + - . /
  static bool isNumber(char16_t ch);
  // reshape, with the Arabic comma turned into an ASCII comma.
  std::u16string reshape_browser(std::u16string_view text) const;
  // reshape for text stored back to front: letters join to the code unit after them.
  std::u16string reshape_reverse(std::u16string_view text) const;

  const Table allchar;

 private:
  // What shaping needs of one row of allchar: its class, and the form it takes for
  // w = 2 * joinNext + joinPrev (kKeep: the code unit is written unchanged).
  struct Letter {
    uint16_t joiningClass;
    std::array<char16_t, 4> forms;
  };
  static constexpr char16_t kKeep = 0;
  using Letters = std::array<Letter, kRows>;
  static Letters BuildLetters(const Table& table);

  const Letter& LetterOf(char16_t ch) const;
  size_t ShapeInto(std::u16string_view text, char16_t* out) const;
  bool JoinsNext(std::u16string_view text, size_t i, uint16_t cPost) const;

  const Letters letters_;
};

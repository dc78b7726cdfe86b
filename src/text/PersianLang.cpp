/*
 * Publishes the awake component through a static pointer, lays text out through its converter, and
 * splits dollar-separated text into lines, unshaped.
 */
#include "text/PersianLang.h"

#include <vector>

namespace Quenno {

PersianLang* PersianLang::Instance = nullptr;

void PersianLang::Awake() {
  Instance = this;
}

void PersianLang::OnDestroy() {
  // Another component may have awoken since and taken the pointer, which must then stay.
  if (Instance == this) Instance = nullptr;
}

std::u16string PersianLang::GetText(std::u16string_view text) const {
  return convertor.DisplayPersianText(text);
}

std::u16string PersianLang::GetLines(std::u16string_view text) const {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  for (size_t dollar; (dollar = text.find(u'$', start)) != text.npos; start = dollar + 1)
    pieces.push_back(text.substr(start, dollar - start));
  pieces.push_back(text.substr(start));
  std::u16string lines;
  // Exact size: each dollar becomes a line break, plus one more, so "a$b" takes four units.
  lines.reserve(text.size() + 1);
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    lines.append(*piece);
    lines += u'\n';
  }
  return lines;
}

}  // namespace Quenno

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Lines of made-up Persian: words of the Persian alphabet (with lam-alef, vowel marks and the
// zero-width non-joiner inside words), spaces and ASCII numbers. Nothing in it is treated
// differently by our shaping and by a full bidi implementation, so the two can be compared.
inline std::vector<std::u16string> PersianCorpus(size_t totalUnits, size_t lineUnits = 60,
                                                 uint32_t seed = 1) {
  static const std::u16string letters =
      u"\u0627\u0622\u0623\u0625\u0624\u0626\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E"
      u"\u062F\u0630\u0631\u0632\u0698\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641"
      u"\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648\u0647\u06CC\u0629";
  static const std::u16string vowels = u"\u064E\u064F\u0650\u0652";
  std::mt19937 rng(seed);
  const auto pick = [&](const std::u16string& from) { return from[rng() % from.size()]; };
  const auto chance = [&](unsigned in) { return rng() % in == 0; };
  const auto word = [&] {
    std::u16string w;
    if (chance(6)) {
      for (unsigned digits = 1 + rng() % 4; digits > 0; --digits) w += char16_t(u'0' + rng() % 10);
      return w;
    }
    for (unsigned length = 1 + rng() % 7, k = 0; k < length; ++k) {
      if (k > 0 && chance(15)) w += u'\u200C';
      w += chance(12) ? u'\u0644' : pick(letters);
      if (chance(12)) w += u'\u0627';  // after a lam, a ligature
      if (chance(8)) w += pick(vowels);
      if (chance(25)) w += u"\u0651\u064E";  // shadda with fatha
    }
    return w;
  };
  std::vector<std::u16string> lines;
  for (size_t total = 0; total < totalUnits;) {
    std::u16string line = word();
    while (line.size() < lineUnits) line += u' ' + word();
    total += line.size();
    lines.push_back(std::move(line));
  }
  return lines;
}

// Lines that mix Persian words with what a gift's reason may hold: numbers in ASCII, Persian
// and Arabic-Indic digits, alone or with separators and signs (times, dates, thousands,
// percentages), Latin words and phrases, brackets and quotation marks around any of them.
inline std::vector<std::u16string> MixedPersianCorpus(size_t totalUnits, uint32_t seed = 7) {
  static const std::u16string latin = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static const std::u16string separators = u":,./";
  static const std::u16string signs = u"%-+#$";
  static const std::u16string punctuation = u".!:\u061F\u060C";
  static const std::pair<char16_t, char16_t> brackets[] = {
      {u'(', u')'}, {u'[', u']'}, {u'{', u'}'}, {u'\u00AB', u'\u00BB'}};
  static const char16_t zeros[] = {u'0', u'\u06F0', u'\u0660'};
  std::mt19937 rng(seed);
  const auto chance = [&](unsigned in) { return rng() % in == 0; };
  std::vector<std::u16string> persian = PersianCorpus(20'000, 8, seed);
  const auto number = [&] {
    const char16_t zero = zeros[rng() % 3];
    std::u16string n;
    for (unsigned parts = 1 + (chance(3) ? 1 + rng() % 2 : 0); parts > 0; --parts) {
      for (unsigned digits = 1 + rng() % 4; digits > 0; --digits)
        n += static_cast<char16_t>(zero + rng() % 10);
      if (parts > 1) n += separators[rng() % separators.size()];
    }
    if (chance(5)) n = signs[rng() % signs.size()] + n;
    if (chance(5)) n += signs[rng() % signs.size()];
    return n;
  };
  const auto word = [&]() -> std::u16string {
    switch (rng() % 6) {
      case 0:
        return number();
      case 1: {
        std::u16string w;
        for (unsigned k = 1 + rng() % 6; k > 0; --k) w += latin[rng() % latin.size()];
        return w;
      }
      default: {
        const std::u16string& line = persian[rng() % persian.size()];
        const size_t space = line.find(u' ');
        return line.substr(0, space);
      }
    }
  };
  std::vector<std::u16string> lines;
  for (size_t total = 0; total < totalUnits;) {
    std::u16string line;
    while (line.size() < 50) {
      std::u16string piece = word();
      if (chance(4)) piece += u' ' + word();
      if (chance(6)) {
        const auto& [open, close] = brackets[rng() % std::size(brackets)];
        piece = open + piece + close;
      }
      if (chance(7)) piece += punctuation[rng() % punctuation.size()];
      line += (line.empty() ? u"" : u" ") + piece;
    }
    total += line.size();
    lines.push_back(std::move(line));
  }
  return lines;
}

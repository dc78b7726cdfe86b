/*
 * Lays out text, renders it to white surfaces and caches the result as textures. A text is cut
 * into lines, lines into runs and runs into pieces of one face; the pieces are joined into rows on
 * a common baseline, and the rows are stacked into one block. Measuring and drawing split runs by
 * the same function, so line breaks follow the faces that are drawn. Place looks up or builds the
 * texture, Show tints and copies it, and EndFrame, called once a frame, drops the texts and fitted
 * sizes that frame did not ask for.
 */
#include "platform/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Unicode.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

bool IsLatinLetter(char32_t c) {
  // The two code points left out are the multiplication and division signs, which sit among the
  // accented letters.
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
}

// Spaces, digits and the few ASCII signs the Arabic face has too go with their neighbours.
bool IsNeutral(char32_t c) {
  return c == ' ' || c == '!' || (c >= ',' && c <= '.') || (c >= '0' && c <= ':');
}

// Lines of the Arabic face stand twice its size apart, too far for the interface's boxes.
constexpr float kLineHeight = 1.6f;  // in pixel sizes

// Clear white: white letters blended onto it keep their colour to their soft edges, where
// clear black would darken them into a grey outline once tinted.
SurfacePtr NewSurface(int width, int height) {
  // An empty line asks for 0 by 0 and still gets a surface of one pixel, so it keeps its place
  // among the rows.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

// Pictures side by side, left to right, on one transparent strip, sharing one baseline.
SurfacePtr Row(const std::vector<TextPainter::Part>& parts) {
  // The baseline is the greatest ascent, so it must be known before the height is. Parts with
  // ascents 20 and 14 and heights 26 and 18 share baseline 20; the second starts 6 lower and ends
  // at 24, so the row is 26 high.
  int width = 0, baseline = 0, height = 0;
  for (const TextPainter::Part& p : parts) {
    width += p.picture->w;
    baseline = std::max(baseline, p.ascent);
  }
  for (const TextPainter::Part& p : parts)
    height = std::max(height, baseline - p.ascent + p.picture->h);
  SurfacePtr row = NewSurface(width, height);
  int x = 0;
  for (const TextPainter::Part& p : parts) {
    SDL_Rect at{x, baseline - p.ascent, p.picture->w, p.picture->h};
    SDL_BlitSurface(p.picture.get(), nullptr, row.get(), &at);
    x += p.picture->w;
  }
  return row;
}

// A row wider than the space gets a negative x when centred or set right, so its overflow is cut
// on both sides or on the left.
int AlignedX(TextAlignment alignment, int width, int space) {
  switch (alignment) {
    case TextAlignment::Left:
      return 0;
    case TextAlignment::Center:
      return (space - width) / 2;
    case TextAlignment::Right:
      return space - width;
  }
  return 0;
}

}  // namespace

// The Latin face draws Latin letters and the signs the Arabic face lacks: ASCII ones ("*",
// "#", "(") and the general punctuation past the hyphens (dashes, curly quotes, "…").
bool DrawnWithLatinFace(char32_t c) {
  // Neutral signs also pass this test, being below 0x80, so Pieces sets them aside with IsNeutral
  // before asking. The range 0x202A to 0x202E holds direction controls, not visible signs.
  return c < 0x80 || IsLatinLetter(c) ||
         (c >= 0x2012 && c <= 0x205E && c != 0x204F && (c < 0x202A || c > 0x202E));
}

// In logical order; RenderRun draws a right-to-left run's pieces the other way round.
std::vector<TextPainter::Piece> TextPainter::Pieces(const TextRun& run) {
  std::vector<Piece> pieces;
  const std::u32string_view text = run.text;
  size_t begin = 0;
  int latin = -1;  // unknown until the first letter
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsNeutral(text[i])) continue;
    const int isLatin = DrawnWithLatinFace(text[i]);
    if (latin >= 0 && isLatin != latin) {
      // Neutrals met since the last letter stay with the piece that ends here: "ab 12 " before an
      // Arabic letter is one Latin piece, spaces and digits included. Neutrals at the very start
      // join the first piece.
      pieces.push_back({text.substr(begin, i - begin), latin == 1});
      begin = i;
    }
    latin = isLatin;
  }
  // A run of nothing but neutrals leaves `latin` at -1 and so goes to the Arabic face.
  if (begin < text.size()) pieces.push_back({text.substr(begin), latin == 1});
  return pieces;
}

void TextPainter::Prepare(TTF_Font* font, bool rightToLeft, bool latin) {
  // Direction and script stay set on the font, so they are set again before each piece is drawn.
  TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, latin ? "Latn" : "Arab");
}

// The pieces are taken in logical order and give one advance per code unit, so an index into the
// run's text is also an index into what is appended to `out`.
void TextPainter::Advances(const TextRun& run, int pixelSize, std::vector<float>& out) {
  for (const Piece& piece : Pieces(run))
    shaper_.Advances(piece.text, piece.latin, run.rightToLeft, pixelSize, out);
}

void TextPainter::RenderRun(const TextRun& run, int pixelSize, std::vector<Part>& parts) {
  std::vector<Piece> pieces = Pieces(run);
  // Row sets parts from left to right, so the first piece of a right-to-left run has to come last.
  if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
  for (const Piece& piece : pieces) {
    TTF_Font* font = fonts_->Get(piece.latin, pixelSize);
    // A piece without a font, or one that fails to render, is left out; the rest of the run is
    // still drawn.
    if (!font) continue;
    Prepare(font, run.rightToLeft, piece.latin);
    const std::string utf8 = Utf32ToUtf8(piece.text);
    if (SurfacePtr s{TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite)})
      parts.push_back({std::move(s), TTF_FontAscent(font)});
  }
}

// Plain text wraps at spaces, greedily; a word wider than the line gets a line of its own.
std::vector<TextLine> TextPainter::PlainLines(std::u32string_view text, const TextStyle& style,
                                              size_t maxLines) {
  std::vector<TextLine> lines;
  std::vector<float> advances;
  // The test is `<=` so that an empty text gives one empty line, and a text ending in a newline
  // gives an empty last line.
  for (size_t begin = 0; begin <= text.size() && lines.size() < maxLines;) {
    const size_t end = std::min(text.find(U'\n', begin), text.size());
    const std::u32string_view paragraph = text.substr(begin, end - begin);
    advances.clear();
    // Without a box width nothing is measured: `advances` stays empty, the sums are 0 and only
    // newlines break lines.
    if (style.boxWidth > 0) Advances({std::u32string(paragraph), false}, style.pixelSize, advances);
    const auto width = [&](size_t from, size_t to) {
      float sum = 0;
      for (size_t i = from; i < to && i < advances.size(); ++i) sum += advances[i];
      return sum;
    };
    size_t lineBegin = 0;
    float lineWidth = 0;
    for (size_t at = 0; at < paragraph.size() && lines.size() < maxLines;) {
      const size_t next = std::min(paragraph.find(U' ', at), paragraph.size());
      // The word with the space before it, unless it starts the line.
      const float longer = lineWidth + width(at == lineBegin ? at : at - 1, next);
      // In a box 100 wide, words of 40, 30 and 40 with spaces of 10 reach 40, then 80, then 130,
      // so the third word starts a new line of width 40. The first word of a line is not tested,
      // which keeps an overlong word from breaking forever.
      if (at > lineBegin && style.boxWidth > 0 && longer > static_cast<float>(style.boxWidth)) {
        // The space at the break belongs to neither line.
        lines.push_back(
            {TextRun{std::u32string(paragraph.substr(lineBegin, at - 1 - lineBegin)), false}});
        lineBegin = at;
        lineWidth = width(at, next);
      } else {
        lineWidth = longer;
      }
      at = next + 1;
    }
    // What is left after the last break, or the whole paragraph if it never broke; an empty
    // paragraph adds an empty line.
    if (lines.size() < maxLines)
      lines.push_back({TextRun{
          std::u32string(paragraph.substr(std::min(lineBegin, paragraph.size()))), false}});
    begin = end + 1;
  }
  return lines;
}

// Lines may overlap in the empty room above and below their letters.
int TextPainter::LineSkip(TTF_Font* face, const TextStyle& style) {
  // At least 1, because MaxLines divides by it. At pixel size 20 the limit is 32, even if the face
  // asks for 40.
  return std::max(1, std::min(TTF_FontLineSkip(face),
                              static_cast<int>(std::lround(kLineHeight * style.pixelSize))));
}

size_t TextPainter::MaxLines(TTF_Font* face, const TextStyle& style) {
  // The largest size_t stands for no limit, and Fits compares against the same value.
  if (style.boxHeight <= 0) return static_cast<size_t>(-1);
  // The first line needs the face's full height, each further one only a skip: a box of 100 with
  // face height 40 and skip 32 holds 60 / 32 + 1 = 2 lines. A box too low for one line still gets
  // one.
  return static_cast<size_t>(
      std::max(1, (style.boxHeight - TTF_FontHeight(face)) / LineSkip(face, style) + 1));
}

// No letter is narrower than this share of the size: text past what the box can hold is
// never shaped, however long it is.
size_t TextPainter::MaxLetters(const TextStyle& style, size_t maxLines) {
  constexpr float kNarrowestLetter = 0.2f;
  // Returning here also keeps an unlimited `maxLines` out of the multiplication below, where it
  // would overflow.
  if (style.boxWidth <= 0 || style.boxHeight <= 0) return std::u32string::npos;
  const float perLine =
      static_cast<float>(style.boxWidth) / (kNarrowestLetter * static_cast<float>(style.pixelSize));
  // A box 200 wide at size 20 gives 200 / 4 = 50, plus one, so two lines take at most 102 letters.
  return (static_cast<size_t>(perLine) + 1) * maxLines;
}

std::vector<TextLine> TextPainter::Lines(std::u32string_view text, const TextStyle& style,
                                         size_t maxLines) {
  if (!style.rightToLeft) return PlainLines(text, style, maxLines);
  return LayoutRightToLeft(
      text, static_cast<float>(style.boxWidth),
      [&](const TextRun& run, std::vector<float>& out) { Advances(run, style.pixelSize, out); },
      maxLines);
}

bool TextPainter::Fits(std::string_view utf8, const TextStyle& style) {
  TTF_Font* face = fonts_->Get(false, style.pixelSize);
  if (!face) return false;
  // A box lower than one line cuts the letters' tops and tails.
  if (style.boxHeight > 0 && TTF_FontHeight(face) > style.boxHeight) return false;
  const size_t maxLines = MaxLines(face, style);
  const std::u32string text = Utf8ToUtf32(utf8);
  if (text.size() > MaxLetters(style, maxLines)) return false;
  // Asking for one line more than the box holds is enough to see an overflow without laying out
  // the rest. Without a box height the text fits however many lines it has.
  return maxLines == static_cast<size_t>(-1) || Lines(text, style, maxLines + 1).size() <= maxLines;
}

SurfacePtr TextPainter::Render(std::string_view utf8, const TextStyle& style) {
  TTF_Font* face = fonts_->Get(false, style.pixelSize);
  if (utf8.empty() || !face) return nullptr;
  const int lineSkip = LineSkip(face, style);
  const size_t maxLines = MaxLines(face, style);
  std::u32string text = Utf8ToUtf32(utf8);
  // Cut before layout, so that a very long text costs no more than a full box.
  text.resize(std::min(text.size(), MaxLetters(style, maxLines)));
  const std::vector<TextLine> lines = Lines(text, style, maxLines);
  std::vector<SurfacePtr> rows;
  // A given box width is kept as it is; otherwise the block grows to its widest row.
  int width = style.boxWidth;
  for (const TextLine& line : lines) {
    std::vector<Part> parts;
    for (const TextRun& run : line) RenderRun(run, style.pixelSize, parts);
    rows.push_back(parts.empty() ? NewSurface(0, 0) : Row(parts));
    if (style.boxWidth <= 0) width = std::max(width, rows.back()->w);
  }
  int height = 0;
  // Rows can be taller than the line skip and overlap, so the block ends at the lowest bottom
  // edge, not necessarily that of the last row.
  for (size_t i = 0; i < rows.size(); ++i)
    height = std::max(height, static_cast<int>(i) * lineSkip + rows[i]->h);
  if (style.boxHeight > 0) height = std::min(height, style.boxHeight);
  SurfacePtr block = NewSurface(width, height);
  for (size_t i = 0; i < rows.size(); ++i) {
    SDL_Rect at{AlignedX(style.alignment, rows[i]->w, width), static_cast<int>(i) * lineSkip,
                rows[i]->w, rows[i]->h};
    // Blending leaves the letters of the row above visible where this row's clear pixels cover
    // them.
    SDL_BlitSurface(rows[i].get(), nullptr, block.get(), &at);
  }
  return block;
}

TextStyle TextPainter::ShrunkToFit(std::string_view utf8, const TextStyle& style, int smallest) {
  auto key = std::make_tuple(std::string(utf8), style, smallest);
  auto it = fitted_.find(key);
  if (it == fitted_.end()) {
    // Goes down one pixel at a time and lays the text out at each size, which is why the result is
    // cached. It ends at `smallest` whether or not the text fits there.
    TextStyle tried = style;
    while (tried.pixelSize > smallest && !Fits(utf8, tried)) --tried.pixelSize;
    it = fitted_.emplace(std::move(key), Fitted{tried.pixelSize}).first;
  }
  it->second.used = true;
  TextStyle fitted = style;
  fitted.pixelSize = it->second.pixelSize;
  return fitted;
}

void TextPainter::Draw(std::string_view utf8, const TextStyle& style, SDL_Rect box,
                       SDL_Color color) {
  Show(Place(utf8, style, box), color);
}

TextPainter::Placed TextPainter::Place(std::string_view utf8, const TextStyle& style,
                                       SDL_Rect box) {
  if (utf8.empty()) return {};
  // The colour is not in the key: the letters are white and tinted by Show, so a text that changes
  // colour keeps its texture.
  auto key = std::make_pair(std::string(utf8), style);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Cached entry;
    if (SurfacePtr surface = Render(utf8, style)) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry.width = surface->w;
      entry.height = surface->h;
    }
    // A failed render is stored too, with a null texture, so it is not tried again each frame;
    // Show skips it.
    it = cache_.emplace(std::move(key), std::move(entry)).first;
  }
  Cached& c = it->second;
  c.used = true;
  // Centres the block in the box; one larger than the box sticks out evenly on both sides. The
  // texture still belongs to the cache, so a Placed is good only until EndFrame drops its entry.
  return {c.texture.get(),
          {box.x + (box.w - c.width) / 2, box.y + (box.h - c.height) / 2, c.width, c.height}};
}

void TextPainter::Show(const Placed& text, SDL_Color color) {
  if (!text.texture) return;
  // Set on every call, since places showing the same text in the same style share one texture.
  SDL_SetTextureColorMod(text.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(text.texture, color.a);
  SDL_RenderCopy(renderer_, text.texture, nullptr, &text.at);
}

void TextPainter::EndFrame() {
  // Unused entries go first, then the marks are cleared: in the other order everything would be
  // dropped. An entry placed in this frame outlives this call and goes at the next one unless it
  // is asked for again.
  std::erase_if(cache_, [](auto& entry) { return !entry.second.used; });
  for (auto& [key, c] : cache_) c.used = false;
  std::erase_if(fitted_, [](auto& entry) { return !entry.second.used; });
  for (auto& [key, f] : fitted_) f.used = false;
}

}  // namespace engine::sdl

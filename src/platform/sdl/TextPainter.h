#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Text.h"
#include "platform/sdl/BidiLayout.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/RunShaper.h"

namespace engine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// How one block of text is set: its size, the box it wraps, aligns and is cut in (0: no bound
// that way), and whether it is right-to-left (laid out with runs and reordered) or plain
// (drawn as it stands, wrapped at spaces).
struct TextStyle {
  int pixelSize = 36;
  int boxWidth = 0;
  TextAlignment alignment = TextAlignment::Right;
  bool rightToLeft = true;
  int boxHeight = 0;
  auto operator<=>(const TextStyle&) const = default;
};

// Whether a letter is drawn with the Latin face rather than the Arabic one.
bool DrawnWithLatinFace(char32_t c);

// Sets text into white pictures (tinted when drawn): each run is shaped in its own direction
// and script, and the lines are stacked and aligned in the box. Pictures are kept while they
// are drawn every frame, so a text is set again only when it changes.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(&fonts) {}

  // A picture of the text, no larger than the box: lines that do not fit are left out; null
  // for empty text or without fonts.
  SurfacePtr Render(std::string_view utf8, const TextStyle& style);
  // Whether the whole text shows in the box (no line left out, no line cut by a box lower
  // than it); false without fonts.
  bool Fits(std::string_view utf8, const TextStyle& style);
  // The style, at the largest size from its own down to `smallest`, in which the whole text
  // shows; at `smallest` when none does. Worked out once for a text and style while drawn.
  TextStyle ShrunkToFit(std::string_view utf8, const TextStyle& style, int smallest);
  // Draws the text centred on the box's height, tinted by its colour.
  void Draw(std::string_view utf8, const TextStyle& style, SDL_Rect box, SDL_Color color);
  // Draw in two halves: the text set (when new) and kept for this frame, and where it goes;
  // then the copy. Null texture: nothing to draw.
  struct Placed {
    SDL_Texture* texture = nullptr;
    SDL_Rect at{};
  };
  Placed Place(std::string_view utf8, const TextStyle& style, SDL_Rect box);
  void Show(const Placed& text, SDL_Color color);
  // Drops the pictures no Draw asked for since the last call.
  void EndFrame();

  // A shaped piece of a line and the height of its face above the baseline.
  struct Part {
    SurfacePtr picture;
    int ascent;
  };

 private:
  // A stretch of a run drawn with one face.
  struct Piece {
    std::u32string_view text;
    bool latin;
  };
  struct Cached {
    TexturePtr texture;
    int width = 0, height = 0;
    bool used = true;
  };

  static std::vector<Piece> Pieces(const TextRun& run);
  std::vector<TextLine> PlainLines(std::u32string_view text, const TextStyle& style,
                                   size_t maxLines);
  std::vector<TextLine> Lines(std::u32string_view text, const TextStyle& style, size_t maxLines);
  static int LineSkip(TTF_Font* face, const TextStyle& style);
  static size_t MaxLines(TTF_Font* face, const TextStyle& style);
  static size_t MaxLetters(const TextStyle& style, size_t maxLines);
  void Advances(const TextRun& run, int pixelSize, std::vector<float>& out);
  void RenderRun(const TextRun& run, int pixelSize, std::vector<Part>& parts);
  void Prepare(TTF_Font* font, bool rightToLeft, bool latin);

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  RunShaper shaper_;
  std::map<std::pair<std::string, TextStyle>, Cached> cache_;
  struct Fitted {
    int pixelSize = 0;
    bool used = true;
  };
  std::map<std::tuple<std::string, TextStyle, int>, Fitted> fitted_;
};

}  // namespace engine::sdl

#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace engine {
class Log;
}

namespace engine::sdl {

// The two faces every text is drawn with: Noto Sans Arabic (it has the presentation forms
// and the digits) and Noto Sans for Latin letters, which the Arabic face lacks. Opened on
// first use at each pixel size and kept.
class FontSet {
 public:
  static constexpr const char* kArabicFace =
      "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
  static constexpr const char* kLatinFace = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

  explicit FontSet(Log& log);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Null (logged once per face) when the face cannot be opened.
  TTF_Font* Get(bool latin, int pixelSize);

 private:
  Log* log_;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  bool reported_[2] = {};
};

}  // namespace engine::sdl

/*
 * Opens each face and pixel size once and closes them all on destruction, which must come before
 * TTF_Quit.
 */
#include "platform/sdl/FontSet.h"

#include "platform/Log.h"

namespace engine::sdl {

FontSet::FontSet(Log& log) : log_(&log) {
  if (!TTF_WasInit() && TTF_Init() != 0)
    log.Error(std::string("Fonts unavailable: ") + TTF_GetError());
}

FontSet::~FontSet() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontSet::Get(bool latin, int pixelSize) {
  const auto key = std::make_pair(latin, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* face = latin ? kLatinFace : kArabicFace;
  TTF_Font* font = TTF_OpenFont(face, pixelSize);
  if (!font && !reported_[latin]) {
    reported_[latin] = true;
    log_->Error(std::string("Font missing: ") + face + ": " + TTF_GetError());
  }
  // A null is stored too, so a face that failed at some size is not opened again at that size.
  fonts_[key] = font;
  return font;
}

}  // namespace engine::sdl

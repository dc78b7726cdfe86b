/*
 * Answers by the layout measurements TextPainter makes before it draws, so no renderer is needed.
 */
#include "platform/sdl/TextFit.h"

#include <cmath>

#include "platform/sdl/InterfacePainter.h"

namespace engine::sdl {

bool TextFit::RightToLeftFits(std::string_view utf8, float width, float height, float fontSize,
                              float minFontSize) {
  const SDL_Rect place = TextPlace(
      {0, 0, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))});
  TextStyle style{static_cast<int>(std::lround(fontSize)), place.w, TextAlignment::Right, true,
                  place.h};
  // ShrunkToFit stops at the smallest size even if the text is still too big there, so Fits has
  // the last word.
  if (minFontSize > 0)
    style = painter_.ShrunkToFit(utf8, style, static_cast<int>(std::lround(minFontSize)));
  return painter_.Fits(utf8, style);
}

}  // namespace engine::sdl

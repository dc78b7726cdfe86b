/*
 * Takes the text area TextPlace leaves of an element and asks the painter whether right-to-left
 * text fits it; nothing is drawn, so no renderer is needed.
 */
#include "platform/sdl/TextFit.h"

#include <cmath>

#include "platform/sdl/InterfacePainter.h"

namespace engine::sdl {

bool TextFit::RightToLeftFits(std::string_view utf8, float width, float height, float fontSize) {
  const SDL_Rect place = TextPlace(
      {0, 0, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))});
  return painter_.Fits(utf8, {static_cast<int>(std::lround(fontSize)), place.w,
                              TextAlignment::Right, true, place.h});
}

}  // namespace engine::sdl

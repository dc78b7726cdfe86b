#pragma once

#include <string_view>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextPainter.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// Tells whether a text shows whole in an element of the interface, set with the game's fonts
// as the interface painter sets it. Needs an SdlSession.
class TextFit {
 public:
  explicit TextFit(Log& log) : fonts_(log), painter_(nullptr, fonts_) {}

  // `width` and `height` are the element's size in reference pixels; with `minFontSize` above
  // 0 the text may be drawn smaller, down to that size, as an element that asks for it is.
  bool RightToLeftFits(std::string_view utf8, float width, float height, float fontSize,
                       float minFontSize = 0);

 private:
  FontSet fonts_;
  TextPainter painter_;
};

}  // namespace engine::sdl

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The largest picture the game decodes, a side: far above its art, far below what would
// exhaust memory when decoded.
inline constexpr double kMaxPictureSide = 8192;

// The size a PNG or SVG picture declares, read from its first bytes without decoding it.
struct PictureSize {
  double width = 0;
  double height = 0;
};

// The declared size of the picture in `bytes`, or why there is none ("expected ..., found ...").
std::optional<PictureSize> ReadPictureSize(std::string_view bytes, std::string& error);

// Why the picture in `bytes` must not be decoded (no size, or one over the bound), or empty.
std::string PictureSizeProblem(std::string_view bytes);

}  // namespace engine

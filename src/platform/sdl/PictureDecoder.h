#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

// Decodes a PNG or SVG file the way the game's art is loaded, refusing before it decodes a file
// that is not a regular one, is too large, or declares a size that would exhaust memory. Null,
// with the reason in `error`, when it cannot.
SurfacePtr DecodePicture(const std::filesystem::path& file, std::string& error);

// Why the picture file cannot be decoded, or empty when it can.
std::string PictureProblem(const std::filesystem::path& file);

}  // namespace engine::sdl

#pragma once

#include <filesystem>
#include <string>

namespace engine::sdl {

// Decodes a PNG or SVG file the way the game's art is loaded: empty when it can, else why not.
std::string PictureProblem(const std::filesystem::path& file);

}  // namespace engine::sdl

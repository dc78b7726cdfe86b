#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include "platform/PictureHeader.h"
#include "platform/RegularFile.h"

namespace engine::sdl {

SurfacePtr DecodePicture(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> bytes = ReadRegularFile(file, kMaxPictureBytes, error);
  if (!bytes) return nullptr;
  error = PictureSizeProblem(*bytes);
  if (!error.empty()) return nullptr;
  // Typed by the name, as a file read by name is: an SVG's tag may come late.
  const std::string type = file.extension() == ".svg" ? "SVG" : "PNG";
  SurfacePtr picture{IMG_LoadTyped_RW(
      SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, type.c_str())};
  if (!picture) error = IMG_GetError();
  return picture;
}

std::string PictureProblem(const std::filesystem::path& file) {
  std::string error;
  DecodePicture(file, error);
  return error;
}

}  // namespace engine::sdl

/*
 * Decodes the whole picture only to learn whether SDL_image can, then frees it at once.
 */
#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

namespace engine::sdl {

std::string PictureProblem(const std::filesystem::path& file) {
  SDL_Surface* picture = IMG_Load(file.c_str());
  if (!picture) return IMG_GetError();
  SDL_FreeSurface(picture);
  return "";
}

}  // namespace engine::sdl

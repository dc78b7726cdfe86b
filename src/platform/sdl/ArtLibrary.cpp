#include "platform/sdl/ArtLibrary.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

bool PlainPart(std::string_view part) {
  return !part.empty() && part != "." && part != ".." &&
         part.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> ArtLibrary::Locate(const std::filesystem::path& contentRoot,
                                                        std::string_view name) {
  std::filesystem::path relative;
  for (size_t begin = 0; begin <= name.size();) {
    const size_t end = std::min(name.find('/', begin), name.size());
    const std::string_view part = name.substr(begin, end - begin);
    if (!PlainPart(part)) return std::nullopt;
    relative /= std::string(part);
    begin = end + 1;
  }
  for (const char* extension : {".png", ".svg"}) {
    std::filesystem::path candidate = contentRoot / "art" / relative;
    candidate += extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

SDL_Texture* ArtLibrary::Load(std::string_view name, bool reportMissing) {
  if (name.empty()) return nullptr;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
  TexturePtr texture;
  const auto file = Locate(root_, name);
  if (!file) {
    if (reportMissing)
      log_->Warning("Picture not found: art/" + std::string(name) + ".png or .svg");
  } else {
    texture.reset(IMG_LoadTexture(renderer_, file->c_str()));
    if (!texture) log_->Warning("Picture unreadable: " + file->string() + ": " + IMG_GetError());
  }
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return textures_.emplace(std::string(name), std::move(texture)).first->second.get();
}

}  // namespace engine::sdl

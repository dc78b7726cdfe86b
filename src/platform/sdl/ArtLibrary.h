#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/ScaledPictures.h"
#include "platform/sdl/TextPainter.h"

namespace engine {
class Log;
}

namespace engine::sdl {

// The pictures of content/art, by art name ("characters/rahim" is art/characters/rahim.png
// or .svg), loaded on first use and kept for the whole run.
class ArtLibrary {
 public:
  ArtLibrary(SDL_Renderer* renderer, std::filesystem::path contentRoot, Log& log)
      : renderer_(renderer), root_(std::move(contentRoot)), log_(&log), scaled_(renderer) {}

  // Null for an empty name; null with one log line for a missing or unreadable picture.
  SDL_Texture* Get(std::string_view name) { return Load(name, true); }
  // The same for a picture that may well not exist (a figure's walking step): a missing one
  // is not logged.
  SDL_Texture* Find(std::string_view name) { return Load(name, false); }
  // Whether a picture of this library has no see-through pixel.
  bool IsOpaque(const SDL_Texture* texture) const { return opaque_.contains(texture); }

  // A picture's own pixels (ARGB8888), for what the front end paints itself; null like Get.
  struct Pixels {
    SurfacePtr surface;
    bool opaque = false;
  };
  const Pixels* GetPixels(std::string_view name);
  // The library's pictures as drawn at their sizes on screen.
  ScaledPictures& scaled() { return scaled_; }

  // The file of an art name. Names come from authored content, so each part between slashes
  // must be a plain file name: nothing that climbs out of the art folder.
  static std::optional<std::filesystem::path> Locate(const std::filesystem::path& contentRoot,
                                                     std::string_view name);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* Load(std::string_view name, bool reportMissing);
  TexturePtr StandIn();

  std::filesystem::path root_;
  Log* log_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::set<const SDL_Texture*> opaque_;
  std::map<std::string, Pixels, std::less<>> pixels_;
  ScaledPictures scaled_;
};

}  // namespace engine::sdl

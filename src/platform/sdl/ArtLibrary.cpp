/*
 * Turns art names into textures and pixel surfaces, decoding each picture on first request and
 * keeping the result by name. Locate checks the name and finds its file, which is then decoded and
 * stored. Failures are stored too, so a map does not search for or log the same name twice. Load
 * and GetPixels keep separate maps, so a picture wanted both ways is decoded once for each.
 */
#include "platform/sdl/ArtLibrary.h"

#include "platform/Log.h"
#include "platform/sdl/PictureDecoder.h"

namespace engine::sdl {
namespace {

// The length of 3 makes the NUL one of the refused characters. An empty part, from a leading,
// trailing or doubled slash, is refused too.
bool PlainPart(std::string_view part) {
  return !part.empty() && part != "." && part != ".." &&
         part.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

// Whether every pixel of the picture is fully opaque: no alpha below 255, no colour key.
bool Opaque(SDL_Surface& picture) {
  // A format without alpha, key or palette needs no scan; palette entries can carry alpha, so
  // indexed pictures are scanned.
  if (!SDL_ISPIXELFORMAT_ALPHA(picture.format->format) && !SDL_HasColorKey(&picture) &&
      !SDL_ISPIXELFORMAT_INDEXED(picture.format->format))
    return true;
  const SurfacePtr argb{SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0)};
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so the offset is added before the
    // cast.
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if (row[x] >> 24 != 0xff) return false;
  }
  return true;
}

}  // namespace

// A picture that cannot be shown stands out as a checkered patch rather than vanishing.
TexturePtr ArtLibrary::StandIn() {
  const SurfacePtr patch{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
  if (!patch) return nullptr;
  for (int y = 0; y < patch->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(patch->pixels) + y * patch->pitch);
    // Squares of two pixels: (2,0) sums to 1 and is magenta, (2,2) sums to 2 and is dark.
    for (int x = 0; x < patch->w; ++x) row[x] = (x / 2 + y / 2) % 2 ? 0xffff00ffu : 0xff202020u;
  }
  TexturePtr texture{SDL_CreateTextureFromSurface(renderer_, patch.get())};
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return texture;
}

std::optional<std::filesystem::path> ArtLibrary::Locate(const std::filesystem::path& contentRoot,
                                                        std::string_view name) {
  std::filesystem::path relative;
  // The bound includes the size so that "a/" yields a last empty part and is refused.
  // "characters/rahim" gives [0,10) and [11,16), then begin is 17 and the loop ends.
  for (size_t begin = 0; begin <= name.size();) {
    const size_t end = std::min(name.find('/', begin), name.size());
    const std::string_view part = name.substr(begin, end - begin);
    if (!PlainPart(part)) return std::nullopt;
    relative /= std::string(part);
    begin = end + 1;
  }
  for (const char* extension : {".png", ".svg"}) {
    std::filesystem::path candidate = contentRoot / "art" / relative;
    // Appending keeps a dot in the name: "a.b" becomes "a.b.png", where replacing the extension
    // would lose the "b".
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
    std::string why;
    const SurfacePtr picture = DecodePicture(*file, why);
    if (picture) texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    if (!texture) {
      log_->Error("Picture unreadable: " + file->string() + ": " +
                  (picture ? SDL_GetError() : why) + "; a stand-in is shown");
      texture = StandIn();
    }
    if (picture && texture && Opaque(*picture)) opaque_.insert(texture.get());
  }
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Map nodes do not move, so the returned pointer and the one in opaque_ outlast later
  // insertions.
  return textures_.emplace(std::string(name), std::move(texture)).first->second.get();
}

const ArtLibrary::Pixels* ArtLibrary::GetPixels(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = pixels_.find(name); it != pixels_.end())
    return it->second.surface ? &it->second : nullptr;
  Pixels pixels;
  const auto file = Locate(root_, name);
  std::string why;
  if (!file) {
    log_->Warning("Picture not found: art/" + std::string(name) + ".png or .svg");
  } else if (const SurfacePtr picture = DecodePicture(*file, why)) {
    pixels.opaque = Opaque(*picture);
    pixels.surface.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels.surface) why = SDL_GetError();
  }
  // A missing file was logged above, so this reports only a file that was found but gave no
  // surface.
  if (file && !pixels.surface)
    log_->Error("Picture unreadable: " + file->string() + ": " + why + "; its colour is shown");
  const Pixels& kept = pixels_.emplace(std::string(name), std::move(pixels)).first->second;
  return kept.surface ? &kept : nullptr;
}

}  // namespace engine::sdl

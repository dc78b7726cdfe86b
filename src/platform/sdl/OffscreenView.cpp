/*
 * Paints the world through a Canvas into a surface in memory. Surface, renderer and canvas are
 * each made only if the one before exists, so a null canvas_ covers a failure at any stage.
 * Capture paints and returns the surface; SavePng calls it, encodes the result in memory and
 * passes the bytes to ReplaceFile.
 */
#include "platform/sdl/OffscreenView.h"

#include <SDL_image.h>

#include <optional>
#include <string>

#include "platform/FileReplace.h"
#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {

OffscreenView::OffscreenView(const World& world)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888)) {
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (renderer_) canvas_ = std::make_unique<Canvas>(renderer_, world);
}

OffscreenView::~OffscreenView() {
  // The canvas uses the renderer and the renderer draws into surface_, so they go in that order;
  // surface_ is freed last, as a member.
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

const SDL_Surface& OffscreenView::Capture(bool outlineTriggers) {
  if (canvas_) {
    canvas_->Paint(nullptr, outlineTriggers);
    // Drawing is queued; presenting carries it out, so the pixels are in the surface before it is
    // returned.
    SDL_RenderPresent(renderer_);
  }
  return *surface_;
}

void OffscreenView::Look(DrawnFrame& record) {
  if (canvas_) canvas_->Look(record);
}

namespace {

// PNG bytes gathered in memory, so that the file is written whole or not at all.
std::optional<std::string> EncodePng(SDL_Surface& surface) {
  std::string bytes;
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return std::nullopt;
  out->hidden.unknown.data1 = &bytes;
  out->size = [](SDL_RWops* rw) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  out->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
    const auto end =
        static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? end : -1;  // only where it stands
  };
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes.
    return count;
  };
  const bool encoded = IMG_SavePNG_RW(&surface, out, 0) == 0;
  // The 0 above left the stream open, so it is freed here; the bytes belong to the local string.
  SDL_FreeRW(out);
  if (!encoded) return std::nullopt;
  return bytes;
}

}  // namespace

bool OffscreenView::SavePng(const std::filesystem::path& file, std::string& error) {
  if (!canvas_) {
    error = std::string("no offscreen renderer: ") + SDL_GetError();
    return false;
  }
  Capture();
  const std::optional<std::string> png = EncodePng(*surface_);
  if (!png) {
    error = IMG_GetError();
    return false;
  }
  return ReplaceFile(file, *png, error);
}

}  // namespace engine::sdl

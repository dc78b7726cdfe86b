#include "platform/sdl/OffscreenView.h"

#include <SDL_image.h>

#include "platform/sdl/ScreenSpace.h"

namespace engine::sdl {

OffscreenView::OffscreenView(const World& world)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888)) {
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (renderer_) canvas_ = std::make_unique<Canvas>(renderer_, world);
}

OffscreenView::~OffscreenView() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

const SDL_Surface& OffscreenView::Capture(bool outlineTriggers) {
  if (canvas_) {
    canvas_->Paint(nullptr, outlineTriggers);
    SDL_RenderPresent(renderer_);
  }
  return *surface_;
}

void OffscreenView::Look(DrawnFrame& record) {
  if (!canvas_) return;
  const SDL_Rect pixel{0, 0, 1, 1};
  SDL_RenderSetClipRect(renderer_, &pixel);
  canvas_->Look(record);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool OffscreenView::SavePng(const std::filesystem::path& file, std::string& error) {
  if (!canvas_) {
    error = std::string("no offscreen renderer: ") + SDL_GetError();
    return false;
  }
  Capture();
  if (IMG_SavePNG(surface_.get(), file.c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}

}  // namespace engine::sdl

#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/Canvas.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

// Draws the world with the software renderer into a 1920x1080 picture in memory: no window
// and no display needed (screenshots, tests, benchmarks).
class OffscreenView {
 public:
  explicit OffscreenView(const World& world);
  ~OffscreenView();
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  bool ok() const { return canvas_ != nullptr; }
  // Paints one frame and returns the picture it holds (owned by the view); needs ok().
  const SDL_Surface& Capture(bool outlineTriggers = false);
  // The next frame is painted whole, not only where it changed since the frame before.
  void Forget() {
    if (canvas_) canvas_->Forget();
  }
  // Paints one frame and writes it as a PNG; false, with SDL's reason in `error`, on failure.
  bool SavePng(const std::filesystem::path& file, std::string& error);
  // Writes down what one frame would draw, painting no pixel.
  void Look(DrawnFrame& record);

 private:
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace engine::sdl

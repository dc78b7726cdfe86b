#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/sdl/GroundPainter.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

// The sky and ground of a frame, kept as painted: painted again only when the target's size,
// the camera, the light or a ground picture changed since the last frame, else copied whole,
// which costs about one opaque fill.
class GroundCache {
 public:
  GroundCache(SDL_Renderer* renderer, ArtLibrary& art)
      : renderer_(renderer), ground_(renderer, art) {}

  // Covers the whole target with what the ground painter paints.
  void Draw(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame) {
    if (Prepare(patches, camera, frame)) Show();
  }
  // Draw in two halves: painting again when the view changed (false where nothing could be
  // painted), then the copy over the whole target.
  bool Prepare(const std::vector<const Renderer*>& patches, const Camera& camera,
               const Frame& frame);
  void Show() { ground_.Show(); }
  // Raised each time the ground is painted again, so a frame knows its ground changed.
  unsigned long version() const { return version_; }

 private:
  // Everything the painting depends on, so an equal view paints equal pixels.
  struct Patch {
    std::string art;
    Vector3 position, scale;
    float tile;
    Color color;
    friend bool operator==(const Patch&, const Patch&) = default;
  };
  struct View {
    int width = 0, height = 0;
    float originX = 0;
    Vector3 eye;
    Quaternion turn;
    bool orthographic = false;
    float fieldOfView = 0, orthographicSize = 0;
    Color light, sky;
    std::vector<Patch> patches;
    friend bool operator==(const View&, const View&) = default;
  };

  View ViewOf(const std::vector<const Renderer*>& patches, const Camera& camera,
              const Frame& frame) const;

  SDL_Renderer* renderer_;
  GroundPainter ground_;
  std::optional<View> painted_;
  unsigned long version_ = 0;
};

}  // namespace engine::sdl

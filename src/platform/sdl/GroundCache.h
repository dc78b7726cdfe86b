#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/sdl/GroundPainter.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {

// The backdrop, sky and ground of a frame, kept in a picture of the target's size: drawn
// again only when the camera, the light or a ground picture changed since the last frame,
// else copied whole, which costs about one opaque fill. Where the renderer cannot draw into a
// picture, every frame is drawn directly.
class GroundCache {
 public:
  GroundCache(SDL_Renderer* renderer, ArtLibrary& art)
      : renderer_(renderer), ground_(renderer, art) {}

  // Covers the whole target: `backdrop` first, then what the ground painter draws.
  void Draw(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame,
            SDL_Color backdrop);

 private:
  // Everything the drawing depends on, so an equal view draws equal pixels.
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
    std::array<Uint8, 4> backdrop{};
    Vector3 eye;
    Quaternion turn;
    bool orthographic = false;
    float fieldOfView = 0, orthographicSize = 0;
    Color sky, light;
    std::vector<Patch> patches;
    friend bool operator==(const View&, const View&) = default;
  };

  View ViewOf(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame,
              SDL_Color backdrop) const;
  bool Fits(int width, int height);

  SDL_Renderer* renderer_;
  GroundPainter ground_;
  TexturePtr picture_;
  std::optional<View> drawn_;
};

}  // namespace engine::sdl

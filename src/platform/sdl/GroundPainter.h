#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Math.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TrianglePainter.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::sdl {

class ArtLibrary;

// What lies flat, drawn before anything stands on it: the sky down to the horizon, a plain
// ground to the horizon, then the ground pictures (renderers with a ground tile) in the order
// given. A ground picture repeats every tile across its object's x-by-z footprint, axis
// aligned; every piece is cut at the camera's near plane, so one quad spans any distance.
class GroundPainter {
 public:
  GroundPainter(SDL_Renderer* renderer, ArtLibrary& art) : art_(&art), triangles_(renderer) {}

  void Draw(const std::vector<const Renderer*>& patches, const Camera& camera, const Frame& frame);

 private:
  struct Corner {
    Vector3 at;
    SDL_FPoint uv;
  };

  void DrawSky(const Camera& camera);
  void DrawPatch(const Camera& camera, const Renderer& renderer);
  void AddTile(const Camera& camera, Vector3 from, Vector3 to, float tile, SDL_Color tint);
  // Adds the part of a flat polygon in front of the camera, as a fan of triangles.
  void AddPolygon(const Camera& camera, std::vector<Corner> polygon, SDL_Color color);
  void Flush(SDL_Texture* texture);

  ArtLibrary* art_;
  TrianglePainter triangles_;
  std::vector<SDL_Vertex> vertices_;
  Frame frame_;
};

}  // namespace engine::sdl

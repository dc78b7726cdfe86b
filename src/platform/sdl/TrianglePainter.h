#pragma once

#include <SDL.h>

namespace engine::sdl {

// Triangles as SDL_RenderGeometry draws them, only cheaper where that changes no pixel: what
// lies wholly off the view is not sent, and what is opaque throughout, texture and colours,
// is written without blending. The software renderer blends each plain-coloured triangle
// through a picture of its own bounding box and reads back every pixel of a blended texture;
// an opaque one is written straight.
class TrianglePainter {
 public:
  explicit TrianglePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `opaqueTexture`: the texture (if any) has no see-through pixel.
  void Draw(SDL_Texture* texture, bool opaqueTexture, const SDL_Vertex* vertices, int count,
            const int* indices = nullptr, int indexCount = 0);

 private:
  SDL_Renderer* renderer_;
};

}  // namespace engine::sdl

#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/TextPainter.h"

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
  // Untextured triangles of one see-through colour that do not overlap but along their edges
  // (a fan): written into a scratch picture and blended from it once, so every pixel is
  // shaded once, where the renderer would blend each triangle through a picture of its own.
  void DrawBlendedOnce(const SDL_Vertex* vertices, int count);

 private:
  bool Scratch(int width, int height);

  SDL_Renderer* renderer_;
  TexturePtr scratch_;
  std::vector<SDL_Vertex> moved_;
};

}  // namespace engine::sdl

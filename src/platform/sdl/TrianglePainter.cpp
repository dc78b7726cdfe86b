/*
 * Sorts triangles into three cases: those off the view are dropped, those with any transparency go
 * to SDL unchanged, and opaque ones are drawn with blending switched off for that one call.
 */
#include "platform/sdl/TrianglePainter.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Whether the vertices lie all beyond one edge of the view, with pixels to spare for the
// renderer's rounding toward zero.
bool OffTarget(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count) {
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  const int w = view.w, h = view.h;
  // The vertices must all be beyond the same edge: a triangle with one corner left of the view and
  // another above it may still cross it, so it is sent.
  const auto all = [&](auto beyond) { return std::all_of(vertices, vertices + count, beyond); };
  return all([](const SDL_Vertex& v) { return v.position.x < -2; }) ||
         all([](const SDL_Vertex& v) { return v.position.y < -2; }) ||
         all([w](const SDL_Vertex& v) { return v.position.x > static_cast<float>(w) + 2; }) ||
         all([h](const SDL_Vertex& v) { return v.position.y > static_cast<float>(h) + 2; });
}

}  // namespace

void TrianglePainter::Draw(SDL_Texture* texture, bool opaqueTexture, const SDL_Vertex* vertices,
                           int count, const int* indices, int indexCount) {
  if (count <= 0 || OffTarget(renderer_, vertices, count)) return;
  const bool opaque =
      (!texture || opaqueTexture) &&
      std::all_of(vertices, vertices + count, [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (!opaque) {
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
    return;
  }
  // SDL blends geometry by the texture's mode when there is one and by the renderer's draw mode
  // otherwise. The matching mode is saved and put back, because later draws share it.
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_GetTextureBlendMode(texture, &before);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  } else {
    SDL_GetRenderDrawBlendMode(renderer_, &before);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
  if (texture)
    SDL_SetTextureBlendMode(texture, before);
  else
    SDL_SetRenderDrawBlendMode(renderer_, before);
}

}  // namespace engine::sdl

#include "platform/sdl/TrianglePainter.h"

#include <algorithm>

namespace engine::sdl {

void TrianglePainter::Draw(SDL_Texture* texture, bool opaqueTexture, const SDL_Vertex* vertices,
                           int count, const int* indices, int indexCount) {
  if (count <= 0) return;
  const bool opaque =
      (!texture || opaqueTexture) &&
      std::all_of(vertices, vertices + count, [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (!opaque) {
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
    return;
  }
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

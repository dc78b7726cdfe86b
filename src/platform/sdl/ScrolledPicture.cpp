#include "platform/sdl/ScrolledPicture.h"

#include <cmath>
#include <vector>

namespace engine::sdl {
namespace {

// One run of picture pixels and the stretch of the quad it fills, along one axis.
struct Span {
  int source, sourceLength;
  float target, targetLength;
};

// The quad's runs along an axis when it starts `shift` picture sizes into the picture: the
// picture from there to its end, then its beginning up to there.
std::vector<Span> Wrap(float shift, int size, float target, float targetLength) {
  if (!std::isfinite(shift)) shift = 0;
  const int start = static_cast<int>(std::lround((shift - std::floor(shift)) * size)) % size;
  if (start == 0) return {{0, size, target, targetLength}};
  const float perPixel = targetLength / static_cast<float>(size);
  const float first = static_cast<float>(size - start) * perPixel;
  return {{start, size - start, target, first}, {0, start, target + first, targetLength - first}};
}

}  // namespace

void CopyScrolled(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& at, Vector2 offset,
                  bool mirrored) {
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Texture rows count up from the bottom; picture rows count down from the top.
  const std::vector<Span> columns = Wrap(offset.x, w, at.x, at.w);
  const std::vector<Span> rows = Wrap(-offset.y, h, at.y, at.h);
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  for (const Span& column : columns) {
    // A mirrored picture is mirrored as a whole, its runs too.
    const float x =
        mirrored ? at.x + at.w - (column.target - at.x) - column.targetLength : column.target;
    for (const Span& row : rows) {
      const SDL_Rect source{column.source, row.source, column.sourceLength, row.sourceLength};
      const SDL_FRect target{x, row.target, column.targetLength, row.targetLength};
      SDL_RenderCopyExF(renderer, texture, &source, &target, 0, nullptr, flip);
    }
  }
}

}  // namespace engine::sdl

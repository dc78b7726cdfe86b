/*
 * Sends triangles to the SDL renderer with as little blending as the result allows. Both drawing
 * methods first drop a list that lies wholly beyond one edge of the viewport. Draw then turns
 * blending off for the call when nothing in it is see-through and puts the former mode back.
 * DrawBlendedOnce writes its triangles unblended into a scratch texture and copies the part it
 * used to the target in a single blended step. The scratch texture is kept between calls, and the
 * part needed is cleared before each use.
 */
#include "platform/sdl/TrianglePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/TargetSwitch.h"

namespace engine::sdl {
namespace {

// Whether the vertices lie all beyond one edge of the view, with pixels to spare for the
// renderer's rounding toward zero.
bool OffView(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count) {
  SDL_Rect view;
  SDL_RenderGetViewport(renderer, &view);
  const int w = view.w, h = view.h;
  // All vertices must be beyond the same edge, so a list that surrounds the view or passes one of
  // its corners is kept. In a view 800 wide, vertices at x = 803 are off to the right, while one
  // at 802 keeps the list.
  const auto all = [&](auto beyond) { return std::all_of(vertices, vertices + count, beyond); };
  return all([](const SDL_Vertex& v) { return v.position.x < -2; }) ||
         all([](const SDL_Vertex& v) { return v.position.y < -2; }) ||
         all([w](const SDL_Vertex& v) { return v.position.x > static_cast<float>(w) + 2; }) ||
         all([h](const SDL_Vertex& v) { return v.position.y > static_cast<float>(h) + 2; });
}

}  // namespace

void TrianglePainter::Draw(SDL_Texture* texture, bool opaqueTexture, const SDL_Vertex* vertices,
                           int count, const int* indices, int indexCount) {
  if (count <= 0 || OffView(renderer_, vertices, count)) return;
  // Alpha is interpolated between vertices, so 255 at each of them means 255 in between; a single
  // vertex at 254 sends the whole list through blending.
  const bool opaque =
      (!texture || opaqueTexture) &&
      std::all_of(vertices, vertices + count, [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (!opaque) {
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
    return;
  }
  // SDL blends textured geometry by the texture's mode and untextured geometry by the renderer's
  // draw mode, so just the one that applies is saved, changed and restored.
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

void TrianglePainter::DrawBlendedOnce(const SDL_Vertex* vertices, int count) {
  if (count <= 0 || OffView(renderer_, vertices, count)) return;
  SDL_Rect view;
  SDL_RenderGetViewport(renderer_, &view);
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, vertices[i].position.x);
    right = std::max(right, vertices[i].position.x);
    top = std::min(top, vertices[i].position.y);
    bottom = std::max(bottom, vertices[i].position.y);
  }
  // Rounded outward to whole pixels, then cut to the view: a left of 10.4 and a right of 20.2 give
  // x0 = 10 and x1 = 22.
  const int x0 = std::max(0, static_cast<int>(std::floor(left))),
            y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(view.w, static_cast<int>(std::ceil(right)) + 1),
            y1 = std::min(view.h, static_cast<int>(std::ceil(bottom)) + 1);
  // OffView leaves two pixels of slack, so a list just outside the view gets this far and is cut
  // to nothing here.
  if (x1 <= x0 || y1 <= y0) return;
  const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
  TargetSwitch target(renderer_);
  // Without a scratch texture or a switch to it, the triangles are drawn straight onto the former
  // target.
  if (!Scratch(box.w, box.h) || !target.To(scratch_.get())) {
    target.Back();
    SDL_RenderGeometry(renderer_, nullptr, vertices, count, nullptr, 0);
    return;
  }
  moved_.assign(vertices, vertices + count);
  // Shifted so that the box's corner becomes the scratch texture's origin: with the box at (10,
  // 28), a vertex at (12.5, 30) moves to (2.5, 2).
  for (SDL_Vertex& v : moved_) v.position = {v.position.x - box.x, v.position.y - box.y};
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &before);
  // With blending off, the transparent fill replaces what an earlier call left, and the triangles
  // then store their colour and alpha as they are, so a pixel on a shared edge is not darkened
  // twice.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_Rect clear{0, 0, box.w, box.h};
  SDL_RenderFillRect(renderer_, &clear);
  SDL_RenderGeometry(renderer_, nullptr, moved_.data(), count, nullptr, 0);
  SDL_SetRenderDrawBlendMode(renderer_, before);
  target.Back();
  // The scratch texture may be larger than the box, so the same corner that was cleared is the
  // source.
  SDL_RenderCopy(renderer_, scratch_.get(), &clear, &box);
}

// One scratch picture, grown to the largest box asked for.
bool TrianglePainter::Scratch(int width, int height) {
  // Each side only grows: a 100 by 20 texture asked for 40 by 50 is replaced by one of 100 by 50.
  // Without a texture both sizes stay 0.
  int w = 0, h = 0;
  if (scratch_ && SDL_QueryTexture(scratch_.get(), nullptr, nullptr, &w, &h) == 0 && w >= width &&
      h >= height)
    return true;
  scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(w, width), std::max(h, height)));
  if (scratch_) SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_BLEND);
  return scratch_ != nullptr;
}

}  // namespace engine::sdl

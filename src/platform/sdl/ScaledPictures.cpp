/*
 * Keeps a copy of each texture at the size and mirroring it is drawn with. Prepare finds or makes
 * the copy and marks it used, Show draws it with the texture's present tint, and EndFrame drops
 * the copies that went unused. Where no copy can be made, Show scales the texture itself.
 */
#include "platform/sdl/ScaledPictures.h"

#include "platform/sdl/TargetSwitch.h"

namespace engine::sdl {

ScaledPictures::Prepared ScaledPictures::Prepare(SDL_Texture* texture, const SDL_FRect& at,
                                                 bool mirrored) {
  const SDL_Rect box{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
                     static_cast<int>(at.h)};
  // An empty box yields a Prepared without a texture, which Show passes over.
  if (box.w <= 0 || box.h <= 0) return {};
  return {texture, ScaledOf(texture, box.w, box.h, mirrored), at, box, mirrored};
}

void ScaledPictures::Show(const Prepared& picture) {
  SDL_Texture* const texture = picture.texture;
  SDL_Texture* const scaled = picture.scaled;
  if (!texture) return;
  if (!scaled) {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &picture.at, 0, nullptr,
                      picture.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  // The copy was made untinted and may be shared by several draws, so it takes the texture's
  // colour, alpha and blend mode anew each time.
  SDL_SetTextureColorMod(scaled, r, g, b);
  SDL_SetTextureAlphaMod(scaled, a);
  SDL_SetTextureBlendMode(scaled, blend);
  SDL_RenderCopy(renderer_, scaled, nullptr, &picture.box);
}

// Scaled by the renderer itself, as it would scale the picture while drawing it, into a
// picture of its own; null where the renderer cannot draw into pictures.
SDL_Texture* ScaledPictures::ScaledOf(SDL_Texture* texture, int width, int height, bool mirrored) {
  const auto key = std::make_tuple(texture, width, height, mirrored);
  if (auto it = scaled_.find(key); it != scaled_.end()) {
    it->second.used = true;
    return it->second.texture.get();
  }
  TexturePtr scaled{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height)};
  TargetSwitch target(renderer_);
  // On this early return the destructor of `target` restores the old target and clip. The failure
  // is not remembered, so the next request tries again.
  if (!scaled || !target.To(scaled.get())) return nullptr;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  // Pixels and alpha must land in the copy unchanged: a tint here would be applied a second time
  // by Show, and blending would mix in whatever the new texture holds.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(renderer_, texture, nullptr, nullptr, 0, nullptr,
                   mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, blend);
  target.Back();
  return scaled_.emplace(key, Scaled{std::move(scaled)}).first->second.texture.get();
}

void ScaledPictures::EndFrame() {
  std::erase_if(scaled_, [](auto& entry) { return !entry.second.used; });
  // Cleared for the next frame, so a copy survives only if Prepare asks for it again.
  for (auto& [key, s] : scaled_) s.used = false;
}

}  // namespace engine::sdl

#include "platform/sdl/ScaledPictures.h"

#include <gtest/gtest.h>

#include "platform/sdl/FrontEnd.h"
#include "sdl/FrameTolerance.h"

namespace engine::sdl {
namespace {

// A picture with soft, see-through edges and a different colour in each corner, so that a
// shift, a lost mirroring or a lost tint shows.
SurfacePtr Picture() {
  SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, 61, 43, 32, SDL_PIXELFORMAT_ARGB8888)};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 alpha = std::min({x, y, s->w - 1 - x, s->h - 1 - y, 8}) * 31;
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          alpha << 24 | static_cast<Uint32>(x * 4) << 16 | static_cast<Uint32>(y * 5) << 8 | 90;
    }
  return s;
}

// Drawn from its kept scaled copy, a picture looks as the renderer draws it scaled, frame
// after frame, tinted, mirrored or not, and its own tint is left as it was.
TEST(ScaledPictures, LookLikeThePictureScaledWhileDrawn) {
  SdlSession session{true};
  const auto frame = [](bool kept, bool mirrored) {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(target.get(), nullptr, 0xff336699);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer, Picture().get())};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ScaledPictures scaled(renderer);
    for (int i = 0; i < 3; ++i) {
      SDL_SetTextureColorMod(texture.get(), 255, 200, 120);
      SDL_SetTextureAlphaMod(texture.get(), 180);
      const SDL_FRect at{20.6f + 100 * static_cast<float>(i), 30.2f, 93.7f, 211.4f};
      if (kept)
        scaled.Copy(texture.get(), at, mirrored);
      else
        SDL_RenderCopyExF(renderer, texture.get(), nullptr, &at, 0, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
      scaled.EndFrame();
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture.get(), &r, &g, &b);
    SDL_GetTextureAlphaMod(texture.get(), &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{255, 200, 120, 180}));
    SDL_RenderPresent(renderer);
    SurfacePtr copy{SDL_DuplicateSurface(target.get())};
    texture.reset();
    SDL_DestroyRenderer(renderer);
    return copy;
  };
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as it is");
    const SurfacePtr direct = frame(false, mirrored), kept = frame(true, mirrored);
    const FrameDifference d = CompareFrames(*kept, *direct);
    EXPECT_TRUE(LooksTheSame(d)) << Describe(d);
    EXPECT_FALSE(LooksTheSame(CompareFrames(*kept, *frame(false, !mirrored))));
  }
}

}  // namespace
}  // namespace engine::sdl

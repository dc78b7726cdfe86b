// The floor of any frame: one opaque fill of the whole 1920x1080 picture with the software
// renderer the town is drawn with. Shared by bench_screen_fill and bench_town_frame, so the
// town's frame can be compared with it in one run.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/sdl/ScreenSpace.h"

inline void FullScreenFill(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, engine::sdl::kReferenceWidth, engine::sdl::kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  Uint8 shade = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, shade++, 90, 60, 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    benchmark::DoNotOptimize(surface->pixels);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

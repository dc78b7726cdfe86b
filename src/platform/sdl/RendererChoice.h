#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

// The window's renderer: the accelerated one, unless its OpenGL driver rasterises on the
// processor (llvmpipe, softpipe, swrast), where the game's frame takes 1.65 times as long as
// with SDL's own software renderer, which is then chosen. `chosen` says which it is, and why.
SDL_Renderer* CreateFastestRenderer(SDL_Window* window, std::string& chosen);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool RasterisesOnTheProcessor(std::string_view glRenderer);

}  // namespace engine::sdl

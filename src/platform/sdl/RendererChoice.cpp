#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace engine::sdl {
namespace {

constexpr Uint32 kGL_RENDERER = 0x1F01;

// The OpenGL renderer string of an OpenGL-family renderer's context (current once created).
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0)
    return {};
  using GetString = const unsigned char* (*)(Uint32);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool RasterisesOnTheProcessor(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Renderer* CreateFastestRenderer(SDL_Window* window, std::string& chosen) {
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (renderer) {
    const std::string gl = GlRendererOf(renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    if (!RasterisesOnTheProcessor(gl)) {
      chosen = std::string(info.name) + (gl.empty() ? "" : " on " + gl);
      return renderer;
    }
    SDL_DestroyRenderer(renderer);
    // Presented through the window system's own shared memory: through an OpenGL texture the
    // same rasteriser would take a third more processor time and 40 MB more memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    chosen = "software: the accelerated renderer draws with " + gl + ", on the processor";
  } else {
    chosen = std::string("software: no accelerated renderer (") + SDL_GetError() + ")";
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace engine::sdl

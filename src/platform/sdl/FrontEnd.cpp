/*
 * Starts and ends SDL for a run, and plays the world in a window, offscreen, or up to a single
 * screenshot. The offscreen and screenshot runs step the world themselves and check for a stop
 * signal before each step, while the windowed run leaves its loop to GameWindow. Their return
 * values serve as the program's exit status.
 */
#include "platform/sdl/FrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/StopSignal.h"
#include "platform/World.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/InputPlayer.h"
#include "platform/sdl/OffscreenView.h"
#include "platform/sdl/PointerRouter.h"

namespace engine::sdl {
namespace {

constexpr double kScreenshotFrame = 1.0 / 60;

// SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
int StoppedStatus() {
  return 128 + StopSignal();
}

// The last frame, kept where the player of the run asks for it.
void KeepLastFrame(World& world, const RunLimits& limits) {
  const auto file = limits.keepLastFrame ? limits.keepLastFrame() : std::nullopt;
  if (!file) return;
  OffscreenView view(world);
  std::string error;
  if (!view.SavePng(*file, error))
    std::cerr << "town: the picture " << *file << " could not be written: " << error << "\n";
}

}  // namespace

SdlSession::SdlSession(bool offscreen) {
  // SDL reads the variable when video starts, so it must be set before SDL_Init; the 1 replaces a
  // value already there.
  if (offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The game's own handlers stop every mode alike, after the frame in progress.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL could not start: ") + SDL_GetError();
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) error_ = std::string("fonts could not start: ") + TTF_GetError();
}

SdlSession::~SdlSession() {
  // The constructor may have returned before the fonts were started, so they are closed only if
  // they are running.
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

int RunWindow(World& world, const char* title, const RunLimits& limits) {
  GameWindow window(world, title);
  if (!window.ok()) {
    std::cerr << "town: " << window.error() << "\n";
    return 1;
  }
  window.Run(limits);
  KeepLastFrame(world, limits);
  return StopSignal() ? StoppedStatus() : 0;
}

int RunOffscreen(World& world, const RunLimits& limits, double dt) {
  PointerRouter pointer(world);
  OffscreenView view(world);
  if (!view.ok()) {
    std::cerr << "town: no offscreen renderer: " << SDL_GetError() << "\n";
    return 1;
  }
  for (long i = 0; !limits.frames || i < *limits.frames; ++i) {
    if (StopSignal()) return StoppedStatus();
    // The look comes before the drive call, so the player decides on the world as it stands before
    // this step. With lookEvery 3, frames 0, 3 and 6 are recorded; values below 1 act as 1, which
    // also avoids a division by zero.
    if (limits.record && i % std::max(1, limits.lookEvery) == 0) view.Look(*limits.record);
    if (limits.drive && !limits.drive(pointer)) {
      // Only an end chosen by the player keeps the picture, and the world is not stepped again
      // first.
      KeepLastFrame(world, limits);
      break;
    }
    world.Step(dt);
  }
  return 0;
}

int RunScreenshot(World& world, const std::filesystem::path& file, double after,
                  const InputScript* input) {
  PointerRouter pointer(world);
  std::optional<InputPlayer> player;
  if (input) player.emplace(*input, world, pointer);
  // Rounds to the nearest whole frame: 2.5 seconds is 150 frames.
  const long frames = std::lround(after / kScreenshotFrame);
  for (long i = 0; i < frames; ++i) {
    if (StopSignal()) return StoppedStatus();
    // The time is computed from the frame number, so rounding errors do not add up. Input due at 0
    // arrives before the first step.
    if (player) player->Feed(static_cast<double>(i) * kScreenshotFrame);
    world.Step(kScreenshotFrame);
  }
  OffscreenView view(world);
  std::string error;
  if (view.SavePng(file, error)) return 0;
  std::cerr << "town: the screenshot " << file << " could not be written: " << error << "\n";
  return 1;
}

}  // namespace engine::sdl

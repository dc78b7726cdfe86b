// The runs of FrontEnd.h that need no SDL: a headless run loads none of its libraries.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/StopSignal.h"
#include "platform/World.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/InputPlayer.h"
#include "platform/sdl/PointerRouter.h"

namespace engine::sdl {

bool DisplayAvailable() {
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

int RunHeadless(World& world, const RunLimits& limits, double dt) {
  PointerRouter pointer(world);
  std::optional<InputPlayer> player;
  if (limits.input) player.emplace(*limits.input, world, pointer);
  // Without a frame limit the run is open-ended: it keeps the game's pace, times the speed.
  const bool paced = !limits.frames && limits.speed > 0;
  const auto frameTime = std::chrono::duration<double>(paced ? dt / limits.speed : 0);
  auto next = std::chrono::steady_clock::now();
  for (long i = 0; !limits.frames || i < *limits.frames; ++i) {
    if (StopSignal()) return 128 + StopSignal();
    if (!limits.frames && player && player->done()) break;
    if (player) player->Feed(static_cast<double>(i) * dt);
    if (limits.drive && !limits.drive(pointer)) break;
    world.Step(dt);
    if (paced) {
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

}  // namespace engine::sdl

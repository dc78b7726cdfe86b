// One frame of the town as the player sees it: the world's step and the drawing of the world
// and its interface with the software renderer, offscreen, beside one full-screen opaque fill
// measured in the same run. `TownDrawingPerFill` times the fill, the still view and the moving
// view in paired interleaved rounds and gives their ratios. Set TOWN_CONTENT_DIR to read
// another content folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "PairedRounds.h"
#include "ScreenFill.h"
#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "flow/SceneNames.h"
#include "platform/Camera.h"
#include "platform/FakeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/SeededRandom.h"
#include "platform/World.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/OffscreenView.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

const char* ContentDir() {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  return dir && *dir ? dir : TOWN_CONTENT_DIR;
}

struct Town {
  Town() {
    if (!loaded.ok()) return;
    RegisterTownScenes(world, *loaded.content);
    world.LoadScene(scenes::kGameplay);
    for (int i = 0; i < 60; ++i) world.Step(kFrame);  // built, started, pictures loaded
  }
  content::LoadedContent loaded = content::LoadContent(ContentDir());
  engine::MemoryStore store;
  engine::Log log{false, false};
  engine::HeadlessAudio audio;
  engine::Resources resources{ContentDir(), log};
  engine::SeededRandom random{1};
  engine::FakeClock clock;
  engine::World world{engine::Services{store, log, audio, resources, random, clock}};
};

void TownFrame(benchmark::State& state) {
  engine::sdl::SdlSession sdl(true);
  Town town;
  if (!sdl.ok() || !town.loaded.ok()) {
    state.SkipWithError("no offscreen video or no content");
    return;
  }
  engine::sdl::OffscreenView view(town.world);
  view.Capture();
  for (auto _ : state) {
    town.world.Step(kFrame);
    benchmark::DoNotOptimize(view.Capture().pixels);
  }
}
BENCHMARK(TownFrame)->Unit(benchmark::kMillisecond);

// The drawing alone, the world standing still; the first frame, which loads the pictures, is
// left out.
void TownDrawing(benchmark::State& state) {
  engine::sdl::SdlSession sdl(true);
  Town town;
  if (!sdl.ok() || !town.loaded.ok()) {
    state.SkipWithError("no offscreen video or no content");
    return;
  }
  engine::sdl::OffscreenView view(town.world);
  view.Capture();
  for (auto _ : state) benchmark::DoNotOptimize(view.Capture().pixels);
}
BENCHMARK(TownDrawing)->Unit(benchmark::kMillisecond);

// The drawing while the camera glides sideways, as it does behind a walking avatar: the
// ground is drawn anew every frame.
void TownDrawingMoving(benchmark::State& state) {
  engine::sdl::SdlSession sdl(true);
  Town town;
  engine::Camera* camera = town.world.activeCamera();
  if (!sdl.ok() || !town.loaded.ok() || !camera) {
    state.SkipWithError("no offscreen video, no content or no camera");
    return;
  }
  engine::sdl::OffscreenView view(town.world);
  view.Capture();
  float step = 0.05f;
  for (auto _ : state) {
    step = -step;
    camera->transform().Translate({step, 0, 0});
    benchmark::DoNotOptimize(view.Capture().pixels);
  }
}
BENCHMARK(TownDrawingMoving)->Unit(benchmark::kMillisecond);

// The fill, the still view, the view with time passing and the gliding view, one after the
// other in each round. The still view draws a world that did not change at all; with time
// passing the camera rests but the passers-by walk, the rings pulse and the speaker breathes,
// which is what a player standing still sees; the same drawn whole every frame, as it was
// before frames were kept, is the last subject. The gliding view has a world of its own, so
// that its camera does not disturb the others.
void TownDrawingPerFill(benchmark::State& state) {
  engine::sdl::SdlSession sdl(true);
  Town town, glide;
  engine::Camera* camera = glide.world.activeCamera();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, engine::sdl::kReferenceWidth, engine::sdl::kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* fill = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl.ok() || !town.loaded.ok() || !camera || !fill) {
    state.SkipWithError("no offscreen video, no content or no camera");
    return;
  }
  engine::sdl::OffscreenView view(town.world), moving(glide.world);
  view.Capture();
  moving.Capture();
  Uint8 shade = 0;
  float step = 0.05f;
  std::vector<double> medians;
  for (auto _ : state) {
    medians = PairedMedians({[&] {
                               SDL_SetRenderDrawColor(fill, shade++, 90, 60, 255);
                               SDL_RenderFillRect(fill, nullptr);
                               SDL_RenderPresent(fill);
                               benchmark::DoNotOptimize(surface->pixels);
                             },
                             [&] { benchmark::DoNotOptimize(view.Capture().pixels); },
                             [&] {
                               town.world.Step(kFrame);
                               benchmark::DoNotOptimize(view.Capture().pixels);
                             },
                             [&] {
                               step = -step;
                               camera->transform().Translate({step, 0, 0});
                               benchmark::DoNotOptimize(moving.Capture().pixels);
                             },
                             [&] {
                               town.world.Step(kFrame);
                               view.Forget();
                               benchmark::DoNotOptimize(view.Capture().pixels);
                             }},
                            static_cast<int>(state.range(0)), 10);
  }
  state.counters["fill_ms"] = medians[0] * 1e3;
  state.counters["still_ms"] = medians[1] * 1e3;
  state.counters["living_ms"] = medians[2] * 1e3;
  state.counters["moving_ms"] = medians[3] * 1e3;
  state.counters["still_per_fill"] = medians[1] / medians[0];
  state.counters["living_per_fill"] = medians[2] / medians[0];
  state.counters["moving_per_fill"] = medians[3] / medians[0];
  state.counters["living_whole_per_fill"] = medians[4] / medians[0];
  SDL_DestroyRenderer(fill);
  SDL_FreeSurface(surface);
}
BENCHMARK(TownDrawingPerFill)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK(FullScreenFill)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

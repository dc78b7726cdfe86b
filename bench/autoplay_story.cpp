// The whole story played by the autoplay, headless and in-process as `town --autoplay
// --headless` plays it, on a new saved game in a temporary folder: seconds of game time per
// second of wall time, both measured in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BenchFolder.h"
#include "app/TownGame.h"
#include "autoplay/Autoplay.h"
#include "platform/sdl/FrontEnd.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;  // as the game's headless run steps

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void WholeStory(benchmark::State& state) {
  double gameSeconds = 0, playing = 0, starting = 0;
  for (auto _ : state) {
    BenchFolder folder;
    const Clock::time_point begun = Clock::now();
    std::string error;
    std::unique_ptr<TownGame> game = TownGame::Create(
        {TOWN_CONTENT_DIR, folder.path() / "save.db", nullptr, {}, false, {}, 1}, error);
    if (!game) {
      state.SkipWithError(error.c_str());
      return;
    }
    std::ostringstream lines;
    autoplay::Transcript transcript(lines);
    autoplay::Autoplay bot(game->world(), game->content(), transcript, {});
    engine::sdl::RunLimits limits;
    limits.drive = [&bot](engine::sdl::PointerRouter& pointer) { return bot.Drive(pointer); };
    limits.speed = 0;
    game->Start();
    const Clock::time_point started = Clock::now();
    engine::sdl::RunHeadless(game->world(), limits, kFrame);
    const Clock::time_point ended = Clock::now();
    if (!bot.finished()) {
      state.SkipWithError(("the story did not end: " + bot.failure()).c_str());
      return;
    }
    gameSeconds += game->world().unscaledTime();
    playing += Seconds(ended - started);
    starting += Seconds(started - begun);
    state.SetIterationTime(Seconds(ended - begun));
  }
  state.counters["game_s"] = gameSeconds / state.iterations();
  state.counters["start_s"] = starting / state.iterations();
  state.counters["game_per_wall"] = gameSeconds / (playing + starting);
  state.counters["game_per_wall_playing"] = gameSeconds / playing;
}
BENCHMARK(WholeStory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

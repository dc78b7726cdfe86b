// Launch to the first drawn frame: `town --frames 1 --scene Menu` (opens its window, draws the
// menu once, presents it and quits) against launch_minimal_sdl (opens the same window with the
// same renderer, clears it, presents once and quits), each started N times, interleaved, in
// one run; the headless start (`town --headless --frames 1 --scene Menu`) against the same
// floor and against /bin/true; and the peak memory of two seconds of the town in the window
// (`--frames 120 --scene Gameplay`) against the minimal program's. Medians of wall time from
// start to exit. Runs under the display in DISPLAY (Xvfb); without one, SDL's offscreen
// driver. TOWN_EXECUTABLE names another build of the game to measure; TOWN_BASELINE an older
// one, whose starts and town are then measured alongside.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Timing {
  double wall;  // seconds from start to exit
  double cpu;   // seconds on the processor, the system's work for it included
  double peak;  // the largest resident memory, in MB
};

// One run of `args`, its output discarded.
Timing TimedRun(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = 0;
  rusage usage{};
  const bool ran = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                   wait4(pid, &status, 0, &usage) == pid;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&quiet);
  if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " did not run to its end");
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return {took.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) / 1024};
}

double Median(const std::vector<Timing>& timings, double Timing::*part) {
  std::vector<double> values;
  for (const Timing& t : timings) values.push_back(t.*part);
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  const char* other = std::getenv("TOWN_EXECUTABLE");
  const std::string town = other && *other ? other : TOWN_EXECUTABLE;
  const char* baseline = std::getenv("TOWN_BASELINE");
  BenchFolder home;
  // The game's log and saved game go to the temporary folder; a returning player's save.
  setenv("XDG_STATE_HOME", home.path().c_str(), 1);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string save = (home.path() / "save.db").string();
  const std::vector<std::string> window{town, "--frames", "1", "--scene", "Menu", "--save", save};
  std::vector<std::string> headless = window;
  headless.insert(headless.begin() + 1, "--headless");
  std::vector<std::string> gameplay = window;
  gameplay[2] = "120";
  gameplay[4] = "Gameplay";
  TimedRun(window);  // the save is made, and every file is in the page cache
  const bool compared = baseline && *baseline;
  std::vector<std::string> olderWindow = window, olderHeadless = headless, olderGameplay = gameplay;
  if (compared) olderWindow[0] = olderHeadless[0] = olderGameplay[0] = baseline;
  std::vector<Timing> towns, minimals, headlesses, trues, plays, olderTowns, olderHeadlesses,
      olderPlays;
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      towns.push_back(TimedRun(window));
      minimals.push_back(TimedRun({LAUNCH_MINIMAL_SDL}));
      headlesses.push_back(TimedRun(headless));
      trues.push_back(TimedRun({"/bin/true"}));
      if (i % 4 == 0) plays.push_back(TimedRun(gameplay));
      if (!compared) continue;
      olderTowns.push_back(TimedRun(olderWindow));
      olderHeadlesses.push_back(TimedRun(olderHeadless));
      if (i % 4 == 0) olderPlays.push_back(TimedRun(olderGameplay));
    }
  }
  const double minimal = Median(minimals, &Timing::wall);
  state.counters["town_ms"] = Median(towns, &Timing::wall) * 1e3;
  state.counters["minimal_ms"] = minimal * 1e3;
  state.counters["town_per_minimal"] = Median(towns, &Timing::wall) / minimal;
  state.counters["headless_ms"] = Median(headlesses, &Timing::wall) * 1e3;
  state.counters["headless_cpu_ms"] = Median(headlesses, &Timing::cpu) * 1e3;
  state.counters["true_ms"] = Median(trues, &Timing::wall) * 1e3;
  state.counters["headless_per_true"] =
      Median(headlesses, &Timing::wall) / Median(trues, &Timing::wall);
  state.counters["gameplay_peak_mb"] = Median(plays, &Timing::peak);
  state.counters["minimal_peak_mb"] = Median(minimals, &Timing::peak);
  state.counters["peak_per_minimal"] =
      Median(plays, &Timing::peak) / Median(minimals, &Timing::peak);
  if (!compared) return;
  state.counters["baseline_gameplay_peak_mb"] = Median(olderPlays, &Timing::peak);
  state.counters["town_per_baseline"] =
      Median(towns, &Timing::wall) / Median(olderTowns, &Timing::wall);
  state.counters["baseline_headless_ms"] = Median(olderHeadlesses, &Timing::wall) * 1e3;
  state.counters["baseline_headless_cpu_ms"] = Median(olderHeadlesses, &Timing::cpu) * 1e3;
  state.counters["headless_per_baseline"] =
      Median(headlesses, &Timing::wall) / Median(olderHeadlesses, &Timing::wall);
  state.counters["headless_cpu_per_baseline"] =
      Median(headlesses, &Timing::cpu) / Median(olderHeadlesses, &Timing::cpu);
}

BENCHMARK(BM_LaunchToFirstFrame)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

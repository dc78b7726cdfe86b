// Launch to the first drawn frame: `town --frames 1 --scene Menu` (opens its window, draws the
// menu once, presents it and quits) against launch_minimal_sdl (opens the same window with the
// same renderer, clears it, presents once and quits), each started N times, interleaved, in
// one run; and the headless start (`town --headless --frames 1 --scene Menu`) against the same
// floor. Medians of wall time from start to exit. Runs under the display in DISPLAY (Xvfb);
// without one, SDL's offscreen driver. TOWN_EXECUTABLE names another build of the game to
// measure; TOWN_BASELINE an older one, whose headless start is then measured alongside.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// Seconds from start to exit of one run of `args`, its output discarded.
double TimedRun(std::vector<std::string> args) {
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
  const bool ran = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                   waitpid(pid, &status, 0) == pid;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&quiet);
  if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " did not run to its end");
  return took.count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "town-launch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_LaunchToFirstFrame(benchmark::State& state) {
  const char* other = std::getenv("TOWN_EXECUTABLE");
  const std::string town = other && *other ? other : TOWN_EXECUTABLE;
  const char* baseline = std::getenv("TOWN_BASELINE");
  TempFolder home;
  // The game's log and saved game go to the temporary folder; a returning player's save.
  setenv("XDG_STATE_HOME", home.path().c_str(), 1);
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string save = (home.path() / "save.db").string();
  const std::vector<std::string> window{town, "--frames", "1", "--scene", "Menu", "--save", save};
  std::vector<std::string> headless = window;
  headless.insert(headless.begin() + 1, "--headless");
  TimedRun(window);  // the save is made, and every file is in the page cache
  std::vector<std::string> older = headless;
  if (baseline && *baseline) older[0] = baseline;
  std::vector<double> towns, minimals, headlesses, olders;
  for (auto _ : state) {
    for (int64_t i = 0; i < state.range(0); ++i) {
      towns.push_back(TimedRun(window));
      minimals.push_back(TimedRun({LAUNCH_MINIMAL_SDL}));
      headlesses.push_back(TimedRun(headless));
      if (baseline && *baseline) olders.push_back(TimedRun(older));
    }
  }
  const double minimal = Median(minimals);
  state.counters["town_ms"] = Median(towns) * 1e3;
  state.counters["minimal_ms"] = minimal * 1e3;
  state.counters["town_per_minimal"] = Median(towns) / minimal;
  state.counters["headless_ms"] = Median(headlesses) * 1e3;
  state.counters["headless_per_minimal"] = Median(headlesses) / minimal;
  if (olders.empty()) return;
  state.counters["baseline_headless_ms"] = Median(olders) * 1e3;
  state.counters["headless_per_baseline"] = Median(headlesses) / Median(olders);
}

BENCHMARK(BM_LaunchToFirstFrame)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

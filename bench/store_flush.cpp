// The store's flush against the usual save pattern (whole save to a temporary file, fsync,
// rename), on the same values in the same run; and the worst flush among 10,000.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// About the number of keys the game keeps.
constexpr int kSaveKeys = 24;
// Flushes between two scene loads, where the game checkpoints.
constexpr int kFlushesPerScene = 100;

std::string Key(int index) {
  return "key" + std::to_string(index);
}

// The same values, saved the usual way: the whole save rewritten and renamed over the old.
class FileSave {
 public:
  // Both files sit in one folder, so the rename stays within one filesystem and replaces the old
  // save in a single step.
  explicit FileSave(const fs::path& folder)
      : path_(folder / "save.txt"), temp_(folder / "save.txt.tmp") {}
  void Set(const std::string& key, int value) { values_[key] = value; }
  // Builds the whole text in memory first, one "key, tab, value" line per entry in the map's key
  // order, so that a single write carries all of it.
  void Save() const {
    std::string text;
    for (const auto& [key, value] : values_) text += key + '\t' + std::to_string(value) + '\n';
    int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The chain stops at the first failure, and a short write counts as one. The fsync has to come
    // before the rename, or the final name could point at data not yet on the disk.
    bool saved = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) &&
                 ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    // Reached with the descriptor already closed. After a failed write the rename is skipped, so
    // the previous save stays as it was.
    if (!saved || ::rename(temp_.c_str(), path_.c_str()) != 0) throw std::runtime_error("save");
  }

 private:
  fs::path path_;
  fs::path temp_;
  std::map<std::string, int> values_;
};

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void FlushAgainstFileSave(benchmark::State& state) {
  const int changed = static_cast<int>(state.range(0));
  // Declared first and so destroyed last: the opened store is gone before the folder is removed.
  BenchFolder folder;
  engine::Log log;
  engine::OpenedStore opened = engine::OpenSqliteStore(folder.path() / "save.db", log);
  engine::SqliteStore& store = *opened.store;
  FileSave file(folder.path());
  // Both sides start with all 24 keys, flushed before the loop, so the timed flushes update
  // existing keys; the arguments 1 and 20 stay below 24.
  for (int key = 0; key < kSaveKeys; ++key) {
    store.SetInt(Key(key), 0);
    file.Set(Key(key), 0);
  }
  store.Flush();
  double flushing = 0, saving = 0, checkpointing = 0;
  int flushes = 0;
  for (auto _ : state) {
    ++flushes;
    for (int key = 0; key < changed; ++key) {
      // The counter starts at 1 over seeded zeros, so every set changes the stored value.
      store.SetInt(Key(key), flushes);
      file.Set(Key(key), flushes);
    }
    Clock::time_point start = Clock::now();
    store.Flush();
    Clock::time_point flushed = Clock::now();
    file.Save();
    Clock::time_point saved = Clock::now();
    flushing += Seconds(flushed - start);
    saving += Seconds(saved - flushed);
    // Only the flush counts as the iteration's time; the sets, the file save and the checkpoint
    // stay outside it.
    state.SetIterationTime(Seconds(flushed - start));
    if (flushes % kFlushesPerScene == 0) {
      store.Checkpoint();
      checkpointing += Seconds(Clock::now() - saved);
    }
  }
  if (!log.lines().empty()) state.SkipWithError(log.lines().front().text.c_str());
  state.counters["flush_us"] = 1e6 * flushing / flushes;
  state.counters["file_save_us"] = 1e6 * saving / flushes;
  state.counters["file_save_per_flush"] = saving / flushing;
  // 250 flushes make 2 checkpoints, so the sum is divided by 2. Below 100 flushes there is none,
  // and the 1 avoids dividing by zero.
  state.counters["checkpoint_us"] = 1e6 * checkpointing / std::max(1, flushes / kFlushesPerScene);
}
BENCHMARK(FlushAgainstFileSave)->Arg(1)->Arg(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

void WorstFlushOf10000(benchmark::State& state) {
  constexpr int kFlushes = 10000;
  for (auto _ : state) {
    BenchFolder folder;
    engine::Log log;
    engine::OpenedStore opened = engine::OpenSqliteStore(folder.path() / "save.db", log);
    engine::SqliteStore& store = *opened.store;
    FileSave file(folder.path());
    std::vector<double> flushes;
    flushes.reserve(kFlushes);
    double worstCheckpoint = 0;
    double worstFileSave = 0;
    for (int n = 1; n <= kFlushes; ++n) {
      // Each flush carries two changed values: "Coins" and one key in rotation, key1 to key23 and
      // then key0 when n is 24.
      store.SetInt(Key(n % kSaveKeys), n);
      store.SetInt("Coins", n);
      file.Set(Key(n % kSaveKeys), n);
      file.Set("Coins", n);
      Clock::time_point start = Clock::now();
      store.Flush();
      Clock::time_point flushed = Clock::now();
      file.Save();
      flushes.push_back(Seconds(flushed - start));
      worstFileSave = std::max(worstFileSave, Seconds(Clock::now() - flushed));
      if (n % kFlushesPerScene == 0) {
        Clock::time_point loaded = Clock::now();
        store.Checkpoint();
        worstCheckpoint = std::max(worstCheckpoint, Seconds(Clock::now() - loaded));
      }
    }
    if (!log.lines().empty()) state.SkipWithError(log.lines().front().text.c_str());
    double total = 0;
    for (double flush : flushes) total += flush;
    state.SetIterationTime(total);
    // Ascending order is what the next lines rely on: index 10000 * 99 / 100 = 9900 leaves 99
    // slower flushes above it, and the last element is the worst.
    std::sort(flushes.begin(), flushes.end());
    state.counters["mean_flush_ms"] = 1e3 * total / kFlushes;
    state.counters["p99_flush_ms"] = 1e3 * flushes[kFlushes * 99 / 100];
    state.counters["worst_flush_ms"] = 1e3 * flushes.back();
    state.counters["worst_checkpoint_ms"] = 1e3 * worstCheckpoint;
    // The same device's worst for the usual pattern: how much of the worst flush is the disk.
    state.counters["worst_file_save_ms"] = 1e3 * worstFileSave;
  }
}
// One iteration already holds all 10,000 flushes, and the counters are assigned rather than
// summed, so a further iteration would overwrite them.
BENCHMARK(WorstFlushOf10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

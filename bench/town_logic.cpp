// The game's logic per frame, without drawing: the authored town, and the same town laid out
// a hundred times side by side (its scenery, obstacles, triggers, notes, figures and
// passers-by copied with their spawn points), each stepped for ten seconds. Reports the
// median, p99 and max frame as shares of a 60 Hz frame, and the large town's median over the
// authored one's, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/TownScenes.h"
#include "content/ContentLoader.h"
#include "flow/SceneNames.h"
#include "platform/FakeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/SeededRandom.h"
#include "platform/World.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 600;
constexpr float kTownDepth = 100;  // each copy stands this far behind the one before

ordered_json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return ordered_json::parse(in);
}

void WriteJson(const fs::path& file, const ordered_json& json) {
  std::ofstream(file) << json.dump(1);
}

ordered_json Shifted(ordered_json point, int copy) {
  point[2] = point[2].get<float>() + kTownDepth * copy;
  return point;
}

// Every placed object but the player, the camera and the objects that name other places.
bool Copied(const ordered_json& object) {
  return object.contains("position") && object.value("tag", "") != "Player" &&
         !object.contains("vectors") && !object.contains("points") && !object.contains("dialogues");
}

void CopyTown(const fs::path& from, const fs::path& to, int copies) {
  fs::create_directories(to / "scenes");
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name != "scenes" && name != "passersby.json") fs::create_symlink(entry.path(), to / name);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(from / "scenes")) {
    if (entry.path().filename() != "gameplay.json") {
      fs::create_symlink(entry.path(), to / "scenes" / entry.path().filename());
    }
  }
  ordered_json scene = ReadJson(from / "scenes" / "gameplay.json");
  ordered_json& objects = scene["objects"];
  const ordered_json authored = objects;
  ordered_json spawner = objects["passersBy"]["points"];
  const ordered_json points = spawner["spawnPoints"], eulers = spawner["spawnEulers"];
  const ordered_json passersBy = ReadJson(from / "passersby.json");
  ordered_json allPassersBy = passersBy;
  for (int copy = 1; copy < copies; ++copy) {
    for (const auto& [name, object] : authored.items()) {
      if (!Copied(object)) continue;
      ordered_json moved = object;
      moved["position"] = Shifted(object["position"], copy);
      objects[name + "_copy" + std::to_string(copy)] = moved;
    }
    for (size_t i = 0; i < points.size(); ++i) {
      spawner["spawnPoints"].push_back(Shifted(points[i], copy));
      spawner["spawnEulers"].push_back(eulers[i]);
    }
    for (const auto& [id, passerBy] : passersBy.items()) {
      ordered_json moved = passerBy;
      moved["spawnPoint"] = Shifted(passerBy["spawnPoint"], copy);
      moved["endPoint"] = Shifted(passerBy["endPoint"], copy);
      allPassersBy[id + "_copy" + std::to_string(copy)] = moved;
    }
  }
  objects["passersBy"]["points"] = spawner;
  WriteJson(to / "scenes" / "gameplay.json", scene);
  WriteJson(to / "passersby.json", allPassersBy);
}

struct Town {
  explicit Town(const fs::path& dir) : loaded(content::LoadContent(dir)), resources(dir, log) {
    if (!loaded.ok()) return;
    RegisterTownScenes(world, *loaded.content);
    world.LoadScene(scenes::kGameplay);
    for (int i = 0; i < 60; ++i) world.Step(kFrame);  // built and started
  }
  content::LoadedContent loaded;
  engine::MemoryStore store;
  engine::Log log{false, false};
  engine::HeadlessAudio audio;
  engine::Resources resources;
  engine::SeededRandom random{1};
  engine::FakeClock clock;
  engine::World world{engine::Services{store, log, audio, resources, random, clock}};
};

double g_authoredMedian = 0;  // set by the authored town's run, read by the larger one's

double Percentile(std::vector<double> sorted, double share) {
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
}

void TownLogic(benchmark::State& state) {
  const int copies = static_cast<int>(state.range(0));
  const fs::path dir = fs::temp_directory_path() / ("town-logic-" + std::to_string(copies));
  fs::remove_all(dir);
  CopyTown(TOWN_CONTENT_DIR, dir, copies);
  Town town(dir);
  if (!town.loaded.ok()) {
    state.SkipWithError("the copied content does not load");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    frames.clear();
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      town.world.Step(kFrame);
      frames.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  const double median = Percentile(frames, 0.5);
  state.counters["median_share"] = median / kFrame;
  state.counters["p99_share"] = Percentile(frames, 0.99) / kFrame;
  state.counters["max_share"] = *std::max_element(frames.begin(), frames.end()) / kFrame;
  state.counters["objects"] = static_cast<double>(town.world.activeScene()->objects().size());
  if (copies == 1) g_authoredMedian = median;
  if (copies > 1 && g_authoredMedian > 0)
    state.counters["ratio_to_authored"] = median / g_authoredMedian;
  fs::remove_all(dir);
}
BENCHMARK(TownLogic)->Arg(1)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The engine's own cost per frame: the hooks of many components, the resumption of many
// timed sequences, and the replacement of a big scene, with nothing else in the world.
#include <benchmark/benchmark.h>

#include "platform/BoxCollider.h"
#include "platform/FakeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/Rigidbody.h"
#include "platform/SeededRandom.h"
#include "platform/World.h"

namespace {

constexpr int kCount = 10'000;
constexpr double kFrame = 1.0 / 60.0;

struct Headless {
  engine::MemoryStore store;
  engine::Log log{false, false};
  engine::HeadlessAudio audio;
  engine::Resources resources{"content", log};
  engine::SeededRandom random{1};
  engine::FakeClock clock;
  engine::World world{engine::Services{store, log, audio, resources, random, clock}};
};

// A figure's worth of per-frame work: a step along its heading.
struct Mover : engine::Component {
  void Update() override { transform().Translate(engine::Vector3{world().deltaTime(), 0, 0}); }
};

struct Host : engine::Component {
  engine::Sequence EveryFrame() {
    for (;;) co_await engine::NextFrame();
  }
  engine::Sequence Asleep() { co_await engine::Wait(1e9); }
};

// Reports the frame's cost per item as time_per_<what> (seconds, printed as ns).
void PerItem(benchmark::State& state, const char* what) {
  state.counters[std::string("time_per_") + what] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ComponentUpdates(benchmark::State& state) {
  Headless h;
  for (int i = 0; i < kCount; ++i) h.world.CreateObject("mover").AddComponent<Mover>();
  h.world.Step(kFrame);
  for (auto _ : state) h.world.Step(kFrame);
  PerItem(state, "update");
}
BENCHMARK(ComponentUpdates)->Unit(benchmark::kMicrosecond);

void SequenceResumes(benchmark::State& state) {
  Headless h;
  Host& host = h.world.CreateObject("host").AddComponent<Host>();
  for (int i = 0; i < kCount; ++i) host.StartSequence(host.EveryFrame());
  h.world.Step(kFrame);
  for (auto _ : state) h.world.Step(kFrame);
  PerItem(state, "resume");
}
BENCHMARK(SequenceResumes)->Unit(benchmark::kMicrosecond);

// Sequences still waiting cost their condition's test once per frame.
void WaitingSequences(benchmark::State& state) {
  Headless h;
  Host& host = h.world.CreateObject("host").AddComponent<Host>();
  for (int i = 0; i < kCount; ++i) host.StartSequence(host.Asleep());
  h.world.Step(kFrame);
  for (auto _ : state) h.world.Step(kFrame);
  PerItem(state, "waiting_check");
}
BENCHMARK(WaitingSequences)->Unit(benchmark::kMicrosecond);

// Physics of a crowded town: ten thousand walls and trigger volumes on a grid, a hundred
// walking figures among them, one fixed step per frame.
void PhysicsAmongColliders(benchmark::State& state) {
  Headless h;
  for (int i = 0; i < kCount; ++i) {
    engine::GameObject& go = h.world.CreateObject("prop");
    go.transform().SetPosition(
        {static_cast<float>(i % 100) * 3, 0, static_cast<float>(i / 100) * 3});
    go.AddComponent<engine::BoxCollider>().isTrigger = i % 2 == 0;
  }
  for (int i = 0; i < 100; ++i) {
    engine::GameObject& figure = h.world.CreateObject("figure");
    figure.transform().SetPosition({1.5f + static_cast<float>(i) * 3, 0, 1.5f});
    figure.AddComponent<engine::BoxCollider>();
    figure.AddComponent<engine::Rigidbody>().velocity = {0, 0, 1};
  }
  h.world.Step(kFrame);
  for (auto _ : state) h.world.Step(engine::World::kFixedDeltaTime);
  PerItem(state, "collider");
}
BENCHMARK(PhysicsAmongColliders)->Unit(benchmark::kMicrosecond);

// The frame that replaces a scene of ten thousand objects, each with a collider and a
// component, by another one as big: teardown and build must stay linear in its size.
void SceneReplacement(benchmark::State& state) {
  Headless h;
  const auto build = [](engine::Scene& s) {
    for (int i = 0; i < kCount; ++i) {
      engine::GameObject& go = s.CreateObject("prop");
      go.AddComponent<engine::BoxCollider>();
      go.AddComponent<Mover>();
    }
  };
  h.world.RegisterScene("A", build);
  h.world.RegisterScene("B", build);
  bool toA = true;
  for (auto _ : state) {
    h.world.LoadScene(toA ? "A" : "B");
    h.world.Step(kFrame);
    toA = !toA;
  }
  PerItem(state, "object");
}
BENCHMARK(SceneReplacement)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

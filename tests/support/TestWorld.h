#pragma once

#include <memory>

#include "platform/FakeClock.h"
#include "platform/HeadlessAudio.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Resources.h"
#include "platform/ScriptedHttp.h"
#include "platform/SeededRandom.h"
#include "platform/World.h"

// A headless world for one test: fresh in-memory store, captured log, simulated audio, the
// shipped content's resources, seeded random, fake clock and a fixed frame time.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  TestWorld();
  // A world whose store starts from `disk`: what a restart of the game would find there.
  // `network` replaces the scripted HTTP client for tests that talk to a real server.
  explicit TestWorld(std::shared_ptr<engine::MemoryDisk> disk, engine::Http* network = nullptr);

  void Step(int frames = 1, double dt = kFrame);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds, double dt = kFrame);
  // A press and release of the primary pointer at a reference-screen point, one frame each.
  void Tap(engine::Vector2 at = {960, 540});

  engine::MemoryStore store;
  engine::Log log;
  engine::HeadlessAudio audio;
  engine::Resources resources;
  engine::SeededRandom random{1};
  engine::FakeClock clock;
  engine::ScriptedHttp http;  // requests wait until the test answers them
  engine::World world;
};

// The shipped content folder (from the test's environment, else ./content).
const char* ContentDir();

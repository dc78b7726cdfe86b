#pragma once

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/World.h"

// A headless world for one test: fresh in-memory store, captured log, fixed frame time.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  TestWorld();

  void Step(int frames = 1, double dt = kFrame);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds, double dt = kFrame);

  engine::MemoryStore store;
  engine::Log log;
  engine::World world;
};

/*
 * Wires a world to the fixture's own services and drives it in whole frames, with RunFor and Tap
 * both going through Step.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <cstdlib>

const char* ContentDir() {
  const char* dir = std::getenv("TOWN_CONTENT_DIR");
  // A variable set to nothing counts as unset.
  return dir && *dir ? dir : "content";
}

TestWorld::TestWorld() : TestWorld(std::make_shared<engine::MemoryDisk>()) {}

TestWorld::TestWorld(std::shared_ptr<engine::MemoryDisk> disk, engine::Http* network)
    : store(std::move(disk)),
      resources(ContentDir(), log),
      world(engine::Services{store, log, audio, resources, random, clock,
                             network ? network : &http}) {}

void TestWorld::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

void TestWorld::RunFor(double seconds, double dt) {
  // Rounds up, so 0.5 s at 0.2 s a frame takes 3 frames. The slack keeps rounding error in the
  // quotient from adding one.
  Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

void TestWorld::Tap(engine::Vector2 at) {
  world.input().PointerDown(at);
  Step();
  world.input().PointerUp(at);
  Step();
}

#include "support/TestWorld.h"

#include <cmath>

TestWorld::TestWorld() : world(engine::Services{store, log}) {}

void TestWorld::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) world.Step(dt);
}

void TestWorld::RunFor(double seconds, double dt) {
  Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

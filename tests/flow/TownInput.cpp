/*
 * Turns a test's wishes into pointer and button input, then steps the town so that it can react.
 * WalkTo steers again every frame from the avatar's present position, while the other two press or
 * tap and report whether it worked.
 */
#include "flow/TownInput.h"

#include "characters/PlayerMovement.h"
#include "platform/Button.h"
#include "platform/World.h"

namespace {

constexpr engine::Vector2 kStickBase{480, 400};
constexpr float kStickReach = 120;

// Height is left out, so an avatar above or below the target still arrives.
float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2{a.x - b.x, a.z - b.z}.Magnitude();
}

// A zero vector stays zero instead of dividing by its length.
engine::Vector2 UnitOf(engine::Vector2 v) {
  const float length = v.Magnitude();
  return length > 0 ? v * (1 / length) : engine::Vector2{};
}

}  // namespace

bool WalkTo(Town& town, const PlayerMovement& avatar, engine::Vector3 target, float near,
            double seconds) {
  engine::Input& input = town.world.input();
  input.PointerDown(kStickBase);
  bool arrived = false;
  for (double t = 0; t < seconds && !arrived; t += TestWorld::kFrame) {
    const engine::Vector3 at = avatar.transform().position();
    // Ground x and z become the stick's x and y. A full push is 120 from the base, a soft one 48.
    const engine::Vector2 toward{target.x - at.x, target.z - at.z};
    // Half a push near the end, so the last steps do not overshoot.
    const float push = toward.Magnitude() < 2 ? 0.4f : 1.0f;
    input.PointerMove(kStickBase + UnitOf(toward) * (kStickReach * push));
    town.Step();
    arrived = GroundDistance(avatar.transform().position(), target) <= near;
  }
  // Released on arrival and on timeout alike, so no held stick leaks into the next action.
  input.PointerUp(input.pointerPosition());
  town.Step();
  return arrived;
}

bool PressButton(Town& town, std::string_view name) {
  engine::GameObject* go = town.world.Find(name);
  engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->Press()) return false;
  town.Step();
  return true;
}

// `done` is asked before the first tap, so a condition that already holds costs none.
bool TapUntil(Town& town, const std::function<bool()>& done, int taps) {
  for (int i = 0; i < taps && !done(); ++i) {
    town.Tap();
    town.RunFor(0.1);
  }
  return done();
}

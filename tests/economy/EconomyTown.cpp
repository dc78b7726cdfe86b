/*
 * Drives a complete town for the economy tests, from start-up through presses and avatar moves to
 * a simulated kill. Boot fills in a new game's store before the start-up scene opens; a store that
 * already has the marker keeps its own coins.
 */
#include "economy/EconomyTown.h"

#include "characters/PlayerMovement.h"
#include "flow/GameManager.h"
#include "flow/SceneNames.h"

void EconomyTown::Boot(int questIndex) {
  if (!store.HasKey("IsFirstTime")) {
    store.SetInt("IsFirstTime", 1);
    store.SetInt("Coins", 1000);
  }
  Open(scenes::kStartup);
  OpenTownAt(questIndex);
  Step();
}

bool EconomyTown::Press(const engine::Ref<engine::GameObject>& go) {
  engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
  return button && button->Press();
}

void EconomyTown::PlaceAvatar(engine::Vector3 at) {
  GameManager::Instance->player->transform().SetPosition(at);
  Step(3);
}

std::unique_ptr<EconomyTown> Restart(std::unique_ptr<EconomyTown> before, double secondsLater) {
  // Only what was flushed survives: the process is killed, not closed.
  const auto disk = std::make_shared<engine::MemoryDisk>(*before->store.disk());
  const int64_t then = before->clock.NowTicks();
  // The disk copy and the clock reading must both be taken first; nothing this teardown writes can
  // reach the copy.
  before.reset();
  auto after = std::make_unique<EconomyTown>(disk);
  after->clock.Set(then);
  after->clock.Advance(secondsLater);
  return after;
}

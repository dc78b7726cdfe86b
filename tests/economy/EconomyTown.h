#pragma once

#include <memory>
#include <string>

#include "economy/New_InGameAds.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ScriptedAdverts.h"
#include "support/Town.h"

// The real town on a test world with a scripted advert platform. `Boot` opens the start-up
// scene first, as the game does, so that the advert manager is there.
class EconomyTown : public Town {
 public:
  explicit EconomyTown(
      std::shared_ptr<engine::MemoryDisk> disk = std::make_shared<engine::MemoryDisk>())
      : Town(std::move(disk)) {
    world.SetAdverts(&adverts);
    New_InGameAds::adId_Rewarded
        .clear();  // a static: one game's advert must not leak into the next
  }

  void Boot(int questIndex);
  int coins() const { return store.GetInt("Coins"); }
  // Presses the button on `go`; false when it is missing or cannot be pressed.
  static bool Press(const engine::Ref<engine::GameObject>& go);
  // Walks the avatar onto a point at once and lets the physics see it.
  void PlaceAvatar(engine::Vector3 at);

  engine::ScriptedAdverts adverts;
};

// A restart after a kill: the next game starts on what the first flushed, the clock moved on.
std::unique_ptr<EconomyTown> Restart(std::unique_ptr<EconomyTown> before, double secondsLater);

#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/World.h"

// Places passers-by at scene start: each spawn point in turn gets a template drawn at random
// from those not used yet, until either runs out.
class AberSpawnerManager : public engine::Component {
 public:
  std::vector<engine::Prefab> aberPrefabs;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> spawned_;
};

#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/World.h"

// Places passers-by at scene start: template i at spawn point i, as far as both lists go.
class NotRandomAberSpawner : public engine::Component {
 public:
  std::vector<engine::Prefab> aberPrefabs;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;

 protected:
  void Start() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> spawned_;
};

/*
 * Draws without replacement: a pool of pointers into aberPrefabs loses one entry with each figure
 * placed.
 */
#include "characters/AberSpawnerManager.h"

void AberSpawnerManager::Start() {
  std::vector<const engine::Prefab*> pool;
  for (const engine::Prefab& prefab : aberPrefabs) pool.push_back(&prefab);
  for (const auto& point : spawnPoints) {
    if (pool.empty()) break;
    // An empty point uses up no template.
    if (!point) continue;
    const int pick = world().random().Range(0, static_cast<int>(pool.size()));
    spawned_.emplace_back(&world().Instantiate(*pool[pick], point->position(), point->rotation()));
    pool.erase(pool.begin() + pick);
  }
}

/*
 * Pairs prefabs and points by index and stops at the shorter list.
 */
#include "characters/NotRandomAberSpawner.h"

#include <algorithm>

void NotRandomAberSpawner::Start() {
  const size_t count = std::min(aberPrefabs.size(), spawnPoints.size());
  for (size_t i = 0; i < count; ++i) {
    // An empty point skips its template too, which keeps the pairing.
    if (!spawnPoints[i]) continue;
    spawned_.emplace_back(&world().Instantiate(aberPrefabs[i], spawnPoints[i]->position(),
                                               spawnPoints[i]->rotation()));
  }
}

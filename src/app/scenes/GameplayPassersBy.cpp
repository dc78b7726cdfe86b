#include <string>

#include "app/scenes/GameplayTown.h"
#include "characters/AberMovement.h"
#include "characters/NotRandomAberSpawner.h"

// The townspeople walking the streets: passer-by i (by id order) starts at spawn point i,
// facing as that point's Euler angles say.
void BuildTownPassersBy(const SceneParts& parts) {
  const content::SceneObject* o = parts.Find("passersBy");
  if (!o) return;
  NotRandomAberSpawner& spawner = parts.Object("passersBy").AddComponent<NotRandomAberSpawner>();
  for (const auto& [id, passerBy] : parts.content().passersBy)
    spawner.aberPrefabs.push_back(AberMovement::FromTemplate(passerBy));
  const std::vector<engine::Vector3>* points = o->Points("spawnPoints");
  const std::vector<engine::Vector3>* eulers = o->Points("spawnEulers");
  for (size_t i = 0; points && i < points->size(); ++i) {
    engine::GameObject& point = parts.scene().CreateObject("aberSpawnPoint_" + std::to_string(i));
    const engine::Vector3 euler = eulers && i < eulers->size() ? (*eulers)[i] : engine::Vector3{};
    point.transform().SetPositionAndRotation((*points)[i], engine::Quaternion::Euler(euler));
    spawner.spawnPoints.emplace_back(&point.transform());
  }
}

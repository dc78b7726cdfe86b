/*
 * Assembles the gameplay scene by running the town's builders in a fixed order over one shared
 * GameplayTown. Earlier steps fill it with references that later ones read, so the calls cannot be
 * freely reordered. Layout objects left unclaimed then become scenery, and the designer components
 * are attached at the very end.
 */
#include <set>
#include <string>

#include "app/scenes/DesignerComponents.h"
#include "app/scenes/GameplayTown.h"
#include "app/scenes/SceneBuilders.h"
#include "characters/FadableObstacle.h"

namespace {

// Layout objects no step claims are scenery: buildings, props, notes, sounds. Those marked
// "fadable" fade out while they stand between the camera and the avatar.
void BuildScenery(const SceneParts& parts, const engine::Scene& scene) {
  // Taken before the loop adds any scenery, so the set holds just the names the earlier steps put
  // in the scene.
  std::set<std::string, std::less<>> taken;
  for (const auto& go : scene.objects()) taken.insert(go->name);
  const content::SceneLayout* layout = parts.content().Scene("gameplay");
  if (!layout) return;
  for (const content::SceneObject& o : layout->objects) {
    if (taken.contains(o.name) || o.name == SceneParts::kLabels || o.name == kQuestPlaceTemplate)
      continue;
    engine::GameObject& go = parts.Object(o.name);
    if (o.Number("fadable", 0) != 0) go.AddComponent<FadableObstacle>();
  }
}

}  // namespace

void BuildGameplay(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, "gameplay");
  GameplayTown town;
  BuildTownHud(parts, town);
  BuildTownShop(parts, town);
  BuildTownFigures(parts, town);
  BuildTownDialogue(parts, town);
  BuildTownCharacters(parts, town);
  BuildTownController(parts, town);
  BuildTownQuests(parts, town);
  BuildTownEconomy(parts, town);
  BuildTownExtras(parts, town);
  BuildTownCovers(parts, town);
  // Must follow every town builder: a layout object whose name is not yet in the scene would be
  // taken for scenery.
  BuildScenery(parts, scene);
  AttachDesignerComponents(parts);
}

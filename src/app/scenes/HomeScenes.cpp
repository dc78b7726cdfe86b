/*
 * Builds the yard and the inside of the home from their layouts, through one template that differs
 * in the component holding the background cast. The camera and that component exist even when
 * there is no layout; the cast list is then empty.
 */
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "characters/HomeSceneCharacterDisabler.h"
#include "characters/YardSceneCharacterDisabler.h"
#include "flow/SceneNames.h"

namespace {

// The home's camera, its scenery and its background cast (objects tagged "Cast", in file
// order: quests name them by that position).
template <class Disabler>
void BuildHome(engine::Scene& scene, const content::Content& content, std::string_view name) {
  const SceneParts parts(scene, content, LayoutName(name));
  AddCamera(scene, &parts);
  Disabler& disabler = scene.CreateObject("characterDisabler").AddComponent<Disabler>();
  const content::SceneLayout* layout = content.Scene(LayoutName(name));
  if (!layout) return;
  for (const content::SceneObject& o : layout->objects) {
    // AddCamera has already dealt with this entry.
    if (o.name == "camera") continue;
    engine::GameObject& go = parts.Object(o.name);
    // Scenery does not count towards the position: in the order tree, man, lamp, woman, with the
    // two people tagged, the man is 0 and the woman 1.
    if (o.tag == "Cast") disabler.sceneCharacters.push_back(&go);
  }
}

}  // namespace

void BuildHomeYard(engine::Scene& scene, const content::Content& content) {
  BuildHome<YardSceneCharacterDisabler>(scene, content, scenes::kHomeYard);
}

void BuildHomeInner(engine::Scene& scene, const content::Content& content) {
  BuildHome<HomeSceneCharacterDisabler>(scene, content, scenes::kHomeInner);
}

/*
 * Builds a scene by adding just a camera, from the name's layout.
 */
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"

void BuildCameraOnly(engine::Scene& scene, const content::Content& content, std::string_view name) {
  const SceneParts parts(scene, content, LayoutName(name));
  AddCamera(scene, &parts);
}

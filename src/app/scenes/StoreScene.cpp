#include "app/scenes/DesignerComponents.h"
#include "app/scenes/SceneBuilders.h"
#include "flow/SceneNames.h"

// The store opened on top of a designed scene when the score is short: wholly described by
// its scene file (widgets and designers' components), with no camera of its own.
void BuildStore(engine::Scene& scene, const content::Content& content) {
  const SceneParts parts(scene, content, LayoutName(scenes::kStore));
  if (const content::SceneLayout* layout = content.Scene(LayoutName(scenes::kStore)))
    for (const content::SceneObject& o : layout->objects) parts.Object(o.name);
  AttachDesignerComponents(parts);
}

/*
 * Makes a quest prop's prefab, whose builder keeps its own copy of the template.
 */
#include "characters/PropPrefab.h"

#include "platform/Renderer.h"

engine::Prefab PropFromTemplate(const PropTemplate& prop) {
  return {prop.id, [prop](engine::GameObject& go) {
            go.transform().SetLocalScale(prop.scale);
            go.AddComponent<engine::Renderer>().art = prop.art;
          }};
}

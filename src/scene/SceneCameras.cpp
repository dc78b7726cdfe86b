/*
 * Leaves at most one camera of a scene enabled, without touching those of other scenes.
 */
#include "scene/SceneCameras.h"

#include "platform/Camera.h"
#include "platform/World.h"

void MakeOnlyCamera(const engine::Scene& scene, const engine::Ref<engine::Camera>& camera) {
  for (engine::Camera* other : scene.world().FindObjectsOfType<engine::Camera>(true))
    if (&other->gameObject().scene() == &scene) other->SetEnabled(false);
  // Comes last, since the loop may just have disabled this same camera.
  if (camera) camera->SetEnabled(true);
}

#pragma once

#include "platform/Object.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

// Disables every camera of the scene, then enables `camera` (when set).
void MakeOnlyCamera(const engine::Scene& scene, const engine::Ref<engine::Camera>& camera);

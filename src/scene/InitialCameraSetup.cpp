/*
 * Passes initialCamera and its own scene to MakeOnlyCamera at start.
 */
#include "scene/InitialCameraSetup.h"

#include "platform/Camera.h"
#include "scene/SceneCameras.h"

void InitialCameraSetup::Start() {
  MakeOnlyCamera(gameObject().scene(), initialCamera);
}

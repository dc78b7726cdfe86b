/*
 * Passes targetCamera and this object's scene to MakeOnlyCamera whenever a collider tagged
 * "Player" enters.
 */
#include "scene/CameraSwitcher.h"

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "scene/SceneCameras.h"

void CameraSwitcher::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) MakeOnlyCamera(gameObject().scene(), targetCamera);
}

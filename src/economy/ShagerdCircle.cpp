/*
 * Shows the apprentice button when the avatar enters the zone and hides it when the avatar leaves.
 */
#include "economy/ShagerdCircle.h"

#include "flow/GameManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace {

void ShowButtonFor(const engine::Collider& other, bool shown) {
  // Other colliders must not switch the button, and without a GameManager there is none to switch.
  if (!other.gameObject().CompareTag("Player") || !GameManager::Instance) return;
  if (GameManager::Instance->shagerdBtn_UI) GameManager::Instance->shagerdBtn_UI->SetActive(shown);
}

}  // namespace

void ShagerdCircle::OnTriggerEnter(engine::Collider& other) {
  ShowButtonFor(other, true);
}

void ShagerdCircle::OnTriggerExit(engine::Collider& other) {
  ShowButtonFor(other, false);
}

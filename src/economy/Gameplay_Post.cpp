/*
 * Shows the go-to-work button when the avatar enters the zone and hides it when the avatar leaves.
 */
#include "economy/Gameplay_Post.h"

#include "flow/GameManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace {

void ShowButtonFor(const engine::Collider& other, bool shown) {
  // Other colliders must not switch the button, and without a GameManager there is none to switch.
  if (!other.gameObject().CompareTag("Player") || !GameManager::Instance) return;
  if (GameManager::Instance->goWork_UIBtn) GameManager::Instance->goWork_UIBtn->SetActive(shown);
}

}  // namespace

void Gameplay_Post::OnTriggerEnter(engine::Collider& other) {
  ShowButtonFor(other, true);
}

void Gameplay_Post::OnTriggerExit(engine::Collider& other) {
  ShowButtonFor(other, false);
}

/*
 * Reports the player's entry with its own object, so Delivered can check it against the marked
 * point.
 */
#include "economy/Gameplay_TriggerPlace.h"

#include "economy/GameplayManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

void Gameplay_TriggerPlace::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && GameplayManager::Instance)
    GameplayManager::Instance->Delivered(gameObject());
}

/*
 * Registers the trigger manager while it lives and keeps the trigger index in the store alone, so
 * there is no second copy to keep in step.
 */
#include "dialogue/Vorra_DialogueTriggerManager.h"

#include "platform/World.h"

Vorra_DialogueTriggerManager* Vorra_DialogueTriggerManager::Instance = nullptr;

int32_t Vorra_DialogueTriggerManager::currentTriggerIndex() const {
  return world().store().GetInt(kTriggerIndexKey, 0);
}

void Vorra_DialogueTriggerManager::SetCurrentTriggerIndex(int32_t value) {
  world().store().SetInt(kTriggerIndexKey, value);
}

void Vorra_DialogueTriggerManager::Awake() {
  Instance = this;
}

void Vorra_DialogueTriggerManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

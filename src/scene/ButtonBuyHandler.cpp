/*
 * Wires the buy button once at start, then on every update copies its active-in-hierarchy state
 * into its interactable flag.
 */
#include "scene/ButtonBuyHandler.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

void ButtonBuyHandler::Start() {
  if (!ButtonBuy) return;
  ButtonBuy->onClick.Subscribe([self = engine::Ref<ButtonBuyHandler>(this)] {
    if (self && self->Buys) self->Buys->SetActive(true);
  });
}

void ButtonBuyHandler::Update() {
  if (ButtonBuy) ButtonBuy->interactable = ButtonBuy->gameObject().activeInHierarchy();
}

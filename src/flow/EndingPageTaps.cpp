/*
 * Connects the page's button to the menu and controls when that button is active. Awake subscribes
 * once, while OnEnable and TakeTaps only switch the button and the prompt, so the button's
 * interactable flag is the sole record of the waiting state.
 */
#include "flow/EndingPageTaps.h"

#include "flow/SceneNames.h"
#include "platform/Button.h"
#include "platform/World.h"

void EndingPageTaps::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) return;
  button->onClick.Subscribe([self = engine::Ref<EndingPageTaps>(this)] {
    if (self) self->world().LoadScene(scenes::kMenu);
  });
}

void EndingPageTaps::OnEnable() {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
  if (prompt) prompt->SetActive(false);
}

void EndingPageTaps::TakeTaps() {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = true;
  if (prompt) prompt->SetActive(true);
}

bool EndingPageTaps::takingTaps() const {
  const auto* button = GetComponent<engine::Button>();
  return button && button->interactable;
}

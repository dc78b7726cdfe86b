/*
 * Entering shows the talk button and subscribes the dialogue to it; leaving undoes both. The
 * listener_ id links the two, with -1 meaning not subscribed.
 */
#include "scene/InteractionTrigger.h"

#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "scene/DialogTrigger.h"

namespace {

bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().tag == "Player";
}

}  // namespace

void InteractionTrigger::Start() {
  if (buttonTalk) buttonTalk->SetActive(false);
}

void InteractionTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other) || !buttonTalk) return;
  buttonTalk->SetActive(true);
  auto* button = buttonTalk->GetComponent<engine::Button>();
  // A second entry before an exit must not subscribe again, or one press would start the dialogue
  // twice.
  if (!button || listener_ >= 0) return;
  listener_ = button->onClick.Subscribe([trigger = dialogTrigger] {
    if (trigger) trigger->TriggerDialog();
  });
}

void InteractionTrigger::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other) || !buttonTalk) return;
  buttonTalk->SetActive(false);
  if (auto* button = buttonTalk->GetComponent<engine::Button>(); button && listener_ >= 0)
    button->onClick.Unsubscribe(listener_);
  // Without this reset the next visit would show a button that does nothing.
  listener_ = -1;
}

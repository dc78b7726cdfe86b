/*
 * Free functions through which quest code works the joystick, HUD, dialogues, sound, shop and
 * adverts. They keep no state: each call looks up the singleton it needs and checks it before use,
 * so nothing has to be set up first.
 */
#include "quests/TownControls.h"

#include "characters/PlayerMovement.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "economy/AdsManager.h"
#include "economy/ShopPart.h"
#include "flow/GameManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/FloatingJoystick.h"

namespace {

PlayerMovement* Avatar() {
  return GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
}

}  // namespace

void SetPlayerSteering(bool enabled) {
  PlayerMovement* avatar = Avatar();
  if (!avatar) return;
  if (avatar->joystick) {
    avatar->joystick->gameObject().SetActive(enabled);
    if (enabled) avatar->joystick->ResetInput();
  }
  // Set outside the joystick check, so an avatar without a joystick is still stopped or freed.
  avatar->canMove = enabled;
}

void LockPlayer() {
  if (GameManager::Instance) GameManager::Instance->DisablePlayerControl();
}

void UnlockPlayer() {
  SetPlayerSteering(true);
}

void SetHudShown(bool shown) {
  Vorra_DialogueManager* dialogues = Vorra_DialogueManager::Instance;
  if (!dialogues || !dialogues->animator_UI) return;
  // While a side scene is open a request to show becomes a hide. It is not remembered, so the HUD
  // needs another call after the scene closes.
  if (GameManager::Instance && GameManager::Instance->SideSceneOpen()) shown = false;
  dialogues->animator_UI->SetBool("appear", shown);
  dialogues->animator_UI->SetBool("disappear", !shown);
}

void PlayDialogues(const std::optional<DialogueList>& dialogues, std::function<void()> onComplete) {
  PlayDialogues(dialogues ? *dialogues : DialogueList{}, std::move(onComplete));
}

void PlayDialogues(const DialogueList& dialogues, std::function<void()> onComplete) {
  // Without a dialogue manager onComplete is dropped uncalled, so steps chained on it do not run.
  if (Vorra_DialogueManager::Instance)
    Vorra_DialogueManager::Instance->StartDialogue(dialogues, std::move(onComplete));
}

double PlayAndGetLength(const engine::Ref<engine::AudioSource>& source) {
  if (!source) return 0;
  source->Play();
  return source->clip ? source->clip->length : 0;
}

void ShowShopPanel() {
  if (GameManager::Instance && GameManager::Instance->shopPanel)
    GameManager::Instance->shopPanel->gameObject().SetActive(true);
}

void ShowRewardedAdvert() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAds();
}

/*
 * Stops game time and voices behind a panel, on request or when the world reports entering the
 * background, and starts them again. The background subscription lasts from OnEnable to OnDisable.
 */
#include "flow/Pause_GamePlay.h"

#include "dialogue/Vorra_DialogueManager.h"
#include "flow/SceneNames.h"
#include "platform/World.h"

void Pause_GamePlay::OnEnable() {
  backgroundSubscription_ =
      world().enteredBackground.Subscribe([self = engine::Ref<Pause_GamePlay>(this)] {
        if (self && !(self->pauseBG && self->pauseBG->activeSelf())) self->Pause();
      });
}

void Pause_GamePlay::OnDisable() {
  world().enteredBackground.Unsubscribe(backgroundSubscription_);
}

void Pause_GamePlay::Pause() {
  if (pauseBG) pauseBG->SetActive(true);
  world().SetTimeScale(0);
  HoldVoices(true);
  world().store().Flush();
}

void Pause_GamePlay::Resume() {
  if (pauseBG) pauseBG->SetActive(false);
  world().SetTimeScale(1);
  HoldVoices(false);
}

void Pause_GamePlay::HoldVoices(bool hold) {
  Vorra_DialogueManager* dialogue = Vorra_DialogueManager::Instance;
  // The flag changes only when a dialogue manager was there to be told, and a repeated Pause or
  // Resume passes nothing on.
  if (hold == holding_ || !dialogue) return;
  holding_ = hold;
  if (hold)
    dialogue->HoldVoices();
  else
    dialogue->ReleaseVoices();
}

void Pause_GamePlay::BackToMenu() {
  if (!leaving_) StartSequence(LoadMenuLater());
  leaving_ = true;
  // LoadMenuLater waits in game time, so at scale 0 its wait would not end.
  world().SetTimeScale(1);
  HoldVoices(false);
}

engine::Sequence Pause_GamePlay::LoadMenuLater() {
  co_await engine::Wait(kBackToMenuSeconds);
  world().LoadScene(scenes::kMenu);
}

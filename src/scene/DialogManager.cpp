/*
 * ShowMessage stores a list, opens the panel and shows the first entry; each skip press then shows
 * the next, and the press after the last one closes the panel.
 */
#include "scene/DialogManager.h"

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "scene/SceneText.h"

void DialogManager::Start() {
  // With one of these pieces unset, the skip button stays unwired and no audio source is made.
  if (!text || !DialogSystem || !skipButton || !dialogImage) return;
  DialogSystem->SetActive(false);
  skipButton->onClick.Subscribe([self = engine::Ref<DialogManager>(this)] {
    if (self) self->DisplayNextMessage();
  });
  audioSource = &gameObject().AddComponent<engine::AudioSource>();
  if (auto* rect = dialogImage->GetComponent<engine::RectTransform>())
    rect->sizeDelta = {kImageSize, kImageSize};
}

void DialogManager::ShowMessage(std::vector<DialogData> messages) {
  if (messages.empty()) return;
  dialogDataArray = std::move(messages);
  // Must come before DisplayNextMessage, or a new list would start at the place the old one had
  // reached.
  currentMessageIndex = 0;
  if (DialogSystem) DialogSystem->SetActive(true);
  DisplayNextMessage();
}

void DialogManager::DisplayNextMessage() {
  // The index names the next message, not the one on screen. With two messages, opening leaves it
  // at 1, the first press at 2, and the second press hides the panel.
  if (currentMessageIndex < 0 ||
      static_cast<size_t>(currentMessageIndex) >= dialogDataArray.size()) {
    if (DialogSystem) DialogSystem->SetActive(false);
    return;
  }
  const DialogData& message = dialogDataArray[currentMessageIndex];
  ShowText(text, message.message);
  if (audioSource && message.audioClip) {
    audioSource->clip = message.audioClip;
    audioSource->Play();
  }
  if (dialogImage && !message.image.empty()) dialogImage->SetSprite(message.image);
  ++currentMessageIndex;
}

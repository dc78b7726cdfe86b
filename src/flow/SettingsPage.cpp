/*
 * Shows the saved voice volume, text size, voice mode and auto-advance, and stores each change at
 * once. The choice handlers write to the store first and then call ShowChoices, which reads the
 * values back through GameSettings and colours the buttons from them.
 */
#include "flow/SettingsPage.h"

#include "flow/AudioManager.h"
#include "flow/GameSettings.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/World.h"

namespace {

constexpr engine::Color kChosen = engine::Color::White();
constexpr engine::Color kOther{0.45f, 0.5f, 0.62f, 1};

void Mark(const engine::Ref<engine::Button>& button, bool chosen) {
  if (!button) return;
  if (auto* face = button->gameObject().GetComponent<engine::Image>())
    face->color = chosen ? kChosen : kOther;
}

}  // namespace

void SettingsPage::Awake() {
  if (voiceSlider)
    voiceSlider->onValueChanged.Subscribe([self = engine::Ref<SettingsPage>(this)](float v) {
      if (self) self->SetVoiceVolume(v);
    });
}

void SettingsPage::Open() {
  if (page) page->SetActive(true);
  if (voiceSlider)
    voiceSlider->SetValue(GameSettings::ReadVolume(world().store(), GameSettings::kVoiceVolumeKey));
  ShowChoices();
}

// The music and effects sliders write their values out when the page hides (VolumeSetting).
void SettingsPage::Close() {
  // Hiding comes before the flush, so values stored while the page hides are written out too.
  if (page) page->SetActive(false);
  world().store().Flush();
}

void SettingsPage::SetVoiceVolume(float value) {
  if (mixer) mixer->SetFloat(GameSettings::kVoiceVolumeKey, AudioManager::ToDecibels(value));
  // The mixer takes decibels, but the store keeps the slider's own value, which Open needs to set
  // the slider again.
  if (voiceSlider) world().store().SetFloat(GameSettings::kVoiceVolumeKey, voiceSlider->value());
}

void SettingsPage::ChooseTextSize(int size) {
  world().store().SetInt(GameSettings::kTextSizeKey, size);
  ShowChoices();
  // Listeners receive the size as read back from the store, not the argument, so they agree with
  // the buttons marked above.
  GameSettings::OnTextSizeChanged.Invoke(GameSettings::TextSize(world().store()));
}

void SettingsPage::ChooseVoiceMode(int mode) {
  world().store().SetInt(GameSettings::kVoiceModeKey, mode);
  ShowChoices();
}

void SettingsPage::ToggleAutoAdvance() {
  world().store().SetInt(GameSettings::kAutoAdvanceKey,
                         GameSettings::AutoAdvance(world().store()) ? 0 : 1);
  ShowChoices();
}

void SettingsPage::ShowChoices() {
  const engine::Store& store = world().store();
  const int size = GameSettings::TextSize(store);
  const int mode = static_cast<int>(GameSettings::Voice(store));
  // A button's place in its array is the value it stands for: size 1 marks the second button, and
  // a value outside 0 to 2 would mark none.
  for (int i = 0; i < 3; ++i) {
    Mark(textSizeButtons[i], i == size);
    Mark(voiceModeButtons[i], i == mode);
  }
  const bool on = GameSettings::AutoAdvance(store);
  Mark(autoAdvanceButton, on);
  if (autoAdvanceButton)
    if (auto* label = autoAdvanceButton->gameObject().GetComponent<engine::RtlText>())
      label->SetText(on ? autoAdvanceOn : autoAdvanceOff);
}

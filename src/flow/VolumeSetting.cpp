/*
 * Ties two sliders to the mixer and the saved settings. Awake subscribes to the sliders before
 * Start sets them from the store, and both setters go through Apply.
 */
#include "flow/VolumeSetting.h"

#include "flow/AudioManager.h"
#include "platform/AudioMixer.h"
#include "platform/Slider.h"
#include "platform/World.h"

void VolumeSetting::Awake() {
  const auto self = engine::Ref<VolumeSetting>(this);
  if (musicSlider)
    musicSlider->onValueChanged.Subscribe([self](float v) {
      if (self) self->SetMusicVolume(v);
    });
  if (sfxAndDialogsSlider)
    sfxAndDialogsSlider->onValueChanged.Subscribe([self](float v) {
      if (self) self->SetSFXVolume(v);
    });
}

void VolumeSetting::Start() {
  const engine::Store& store = world().store();
  // A volume that was never saved starts at 1.0.
  if (musicSlider) musicSlider->SetValue(store.GetFloat(AudioManager::Music_Key, 1.0f));
  if (sfxAndDialogsSlider)
    sfxAndDialogsSlider->SetValue(store.GetFloat(AudioManager::SFXAndDialogs_Key, 1.0f));
}

// The panel closing is the moment a player expects the choice to be kept.
void VolumeSetting::OnDisable() {
  world().store().Flush();
}

void VolumeSetting::SetMusicVolume(float value) {
  Apply(Mixer_Music, musicSlider, value);
}

void VolumeSetting::SetSFXVolume(float value) {
  Apply(Mixer_SFXAndDialogs, sfxAndDialogsSlider, value);
}

// One string names both the mixer parameter and the store key, so Start finds the saved value only
// while AudioManager's key has the same text.
void VolumeSetting::Apply(const char* parameter, const engine::Ref<engine::Slider>& slider,
                          float value) {
  if (mixer) mixer->SetFloat(parameter, AudioManager::ToDecibels(value));
  // Stores the slider's position, not the decibels, because Start hands it back to the slider.
  if (slider) world().store().SetFloat(parameter, slider->value());
}

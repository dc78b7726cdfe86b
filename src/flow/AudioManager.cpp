#include "flow/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "flow/GameSettings.h"
#include "platform/AudioMixer.h"
#include "platform/World.h"

AudioManager* AudioManager::Instance = nullptr;

float AudioManager::ToDecibels(float volume) {
  if (!(volume > kSilentVolume)) volume = kSilentVolume;  // not-a-number too
  return 20 * std::log10(volume);
}

void AudioManager::Awake() {
  Instance = this;
  if (!mixer) return;
  const engine::Store& store = world().store();
  for (const char* key : {Music_Key, SFXAndDialogs_Key})
    mixer->SetFloat(key, ToDecibels(store.GetFloat(key, 1.0f)));
  mixer->SetFloat(GameSettings::kVoiceVolumeKey,
                  ToDecibels(GameSettings::ReadVolume(store, GameSettings::kVoiceVolumeKey)));
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

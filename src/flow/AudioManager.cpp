#include "flow/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "flow/GameSettings.h"
#include "flow/StoredSetting.h"
#include "platform/AudioMixer.h"
#include "platform/World.h"

AudioManager* AudioManager::Instance = nullptr;

float AudioManager::ToDecibels(float volume) {
  if (!(volume > kSilentVolume)) volume = kSilentVolume;  // not-a-number too
  return 20 * std::log10(volume);
}

// An odd saved volume (not a number, outside 0..1) would play silent or too loud until the
// volume panel first clamps it, so it is dropped here, once.
void AudioManager::Awake() {
  Instance = this;
  engine::Store& store = world().store();
  for (const char* key : {Music_Key, SFXAndDialogs_Key, GameSettings::kVoiceVolumeKey}) {
    const float volume = CheckStoredSetting(store, world().log(), key, 0.0f, 1.0f, 1.0f);
    if (mixer) mixer->SetFloat(key, ToDecibels(volume));
  }
  GameSettings::CheckStored(store, world().log());
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

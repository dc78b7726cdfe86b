#include "flow/AudioManager.h"

#include <algorithm>
#include <cmath>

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
  for (const char* key : {Music_Key, SFXAndDialogs_Key}) {
    const float volume = CheckStoredSetting(world().store(), world().log(), key, 0.0f, 1.0f, 1.0f);
    if (mixer) mixer->SetFloat(key, ToDecibels(volume));
  }
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

/*
 * Reads the player's settings from the store and picks the clip that voices a line. CheckStored
 * goes over the stored choices at launch, but the read functions check their values again and
 * write nothing, so a bad value met later still reads as its default.
 */
#include "flow/GameSettings.h"

#include <cmath>

#include "flow/AudioManager.h"
#include "flow/StoredSetting.h"

engine::Event<int> GameSettings::OnTextSizeChanged;

namespace {

// Every choice defaults to 0, which is also what a row of another type reads as.
int ReadChoice(const engine::Store& store, std::string_view key, int count) {
  const int value = store.GetInt(key, 0);
  // With a count of 3, a stored 2 is kept, while 3 and -1 both read as 0.
  return value >= 0 && value < count ? value : 0;
}

}  // namespace

// Covers the choices only; AudioManager::Awake checks the volumes itself before calling this. The
// upper limits are inclusive, so each must stay one below the count that its reader uses.
void GameSettings::CheckStored(engine::Store& store, engine::Log& log) {
  CheckStoredSetting(store, log, kTextSizeKey, 0, kTextSizes - 1, 0);
  CheckStoredSetting(store, log, kVoiceModeKey, 0, 2, 0);
  CheckStoredSetting(store, log, kAutoAdvanceKey, 0, 1, 0);
}

float GameSettings::ReadVolume(const engine::Store& store, std::string_view key) {
  const float value = store.GetFloat(key, 1.0f);
  // An odd volume is not clamped to the nearest edge: -0.2 reads as 1, not 0.
  return std::isfinite(value) && value >= 0 && value <= 1 ? value : 1.0f;
}

int GameSettings::TextSize(const engine::Store& store) {
  return ReadChoice(store, kTextSizeKey, kTextSizes);
}

VoiceMode GameSettings::Voice(const engine::Store& store) {
  // The cast relies on ReadChoice returning 0 to 2, the values of VoiceMode; a new mode needs a
  // larger count here and in CheckStored.
  return static_cast<VoiceMode>(ReadChoice(store, kVoiceModeKey, 3));
}

bool GameSettings::AutoAdvance(const engine::Store& store) {
  return ReadChoice(store, kAutoAdvanceKey, 2) == 1;
}

float GameSettings::TextScale(int size) {
  const auto& scales = content::kTextScales;
  return size > 0 && size < kTextSizes ? scales[static_cast<std::size_t>(size)] : scales[0];
}

std::string GameSettings::VoiceClip(const std::string& clip, VoiceMode mode) {
  constexpr std::string_view kVoiceFolder = "voice/";
  // Clips outside the voice folder keep their name in every mode.
  if (mode != VoiceMode::Reading || !clip.starts_with(kVoiceFolder)) return clip;
  return std::string(kReadVoiceFolder) + clip.substr(kVoiceFolder.size());
}

engine::AudioClipPtr GameSettings::LoadVoice(engine::Resources& resources, const std::string& clip,
                                             VoiceMode mode) {
  if (clip.empty()) return nullptr;
  const std::string spoken = VoiceClip(clip, mode);
  // An unchanged name skips the lookup and loads directly.
  if (spoken != clip && resources.Exists(engine::ResourceKind::Audio, spoken))
    return resources.LoadAudioClip(spoken);
  return resources.LoadAudioClip(clip);
}

std::vector<std::string_view> GameSettings::Keys() {
  // A new setting must be listed here too, or a new game will not keep it.
  return {AudioManager::Music_Key, AudioManager::SFXAndDialogs_Key,
          kVoiceVolumeKey,         kTextSizeKey,
          kVoiceModeKey,           kAutoAdvanceKey};
}

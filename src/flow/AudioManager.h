#pragma once

#include "platform/Component.h"

namespace engine {
class AudioMixer;
}  // namespace engine

// Applies the two saved volumes to the mixer at launch; lives as long as the game.
class AudioManager : public engine::Component {
 public:
  static AudioManager* Instance;
  static constexpr const char* Music_Key = "MusicVolume";
  static constexpr const char* SFXAndDialogs_Key = "SFXVolume";
  // The mixer's floor: a volume of 0 (or less) is silence there, never minus infinity.
  static constexpr float kSilentVolume = 0.0001f;  // -80 dB

  engine::AudioMixer* mixer = nullptr;

  // 20 * log10 of the linear volume, 1 being 0 dB.
  static float ToDecibels(float volume);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

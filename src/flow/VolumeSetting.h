#pragma once

#include "platform/Component.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

// The volume panel: a music slider and one for sound effects with the dialogue voices. Each
// sets its mixer level and is saved; the saved values are written out when the panel closes.
class VolumeSetting : public engine::Component {
 public:
  static constexpr const char* Mixer_Music = "MusicVolume";
  static constexpr const char* Mixer_SFXAndDialogs = "SFXVolume";

  engine::AudioMixer* mixer = nullptr;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> sfxAndDialogsSlider;

  void SetMusicVolume(float value);
  void SetSFXVolume(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Apply(const char* parameter, const engine::Ref<engine::Slider>& slider, float value);
};

#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace engine {
class AudioMixer;
class Button;
class RtlText;
class Slider;
}  // namespace engine

// The settings page, from the menu and from the pause panel. The music and effects sliders
// belong to the VolumeSetting beside it; this page has the voice slider, the text size, the
// voice mode and whether a line moves on by itself when its voice ends. Each choice is saved
// as it is made; they are written out when the page closes.
class SettingsPage : public engine::Component {
 public:
  engine::AudioMixer* mixer = nullptr;
  engine::Ref<engine::GameObject> page;
  engine::Ref<engine::Slider> voiceSlider;
  std::array<engine::Ref<engine::Button>, 3> textSizeButtons;
  std::array<engine::Ref<engine::Button>, 3> voiceModeButtons;
  engine::Ref<engine::Button> autoAdvanceButton;
  std::string autoAdvanceOn, autoAdvanceOff;  // the toggle's two labels

  void Open();
  void Close();
  void ChooseTextSize(int size);
  void ChooseVoiceMode(int mode);
  void ToggleAutoAdvance();

 protected:
  void Awake() override;

 private:
  void SetVoiceVolume(float value);
  void ShowChoices();
};

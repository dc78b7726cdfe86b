#pragma once

#include <string>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace Norvane {

class GiftsWindow;

// The menu's dial pad. A number that begins with "*" is a gift code and goes to the gift
// window; any other number is offered to OnDial.
class Phone : public engine::Component {
 public:
  static constexpr size_t kScreenLength = 20;

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Text> screenText;
  // What the player reads of the screen: its code in Persian digits (the code stays ASCII).
  engine::Ref<engine::Text> shownText;
  engine::Ref<engine::AudioSource> dialButtonSoundEffect;
  engine::Ref<GiftsWindow> giftsWindow;
  engine::Event<const std::string&> OnDial;

  // `character` is one of "0".."9", "*", "#".
  void KeypadButton_Click(std::string_view character);
  void BackSpaceButton_Click();
  void ResetButton_Click();
  void DialButton_Click();
  void CloseButton_Click() { Deactivate(); }

  void Activate();
  void Deactivate();

  // Digits climb from 0.85 by 0.015 a step; "*" and "#" sound like "0".
  static float PitchOf(std::string_view character);

 protected:
  void Start() override;

 private:
  void SetScreen(std::string text);
  void ShowScreen();
  void PlayKey();
};

}  // namespace Norvane

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "scene/DialogData.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

// The older dialogue box: a panel with a text, a picture and a skip button that steps through
// an array of messages, each with its voice.
class DialogManager : public engine::Component {
 public:
  static constexpr float kImageSize = 250;

  engine::Ref<engine::GameObject> text;
  engine::Ref<engine::GameObject> DialogSystem;
  engine::Ref<engine::Button> skipButton;
  engine::Ref<engine::Image> dialogImage;
  std::vector<DialogData> dialogDataArray;
  int32_t currentMessageIndex = 0;
  engine::Ref<engine::AudioSource> audioSource;

  void ShowMessage(std::vector<DialogData> messages);
  void DisplayNextMessage();

 protected:
  void Start() override;
};

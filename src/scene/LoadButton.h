#pragma once

#include "platform/Component.h"

namespace engine {
class Button;
}  // namespace engine

// Opens the scene saved under "SavedScene", when there is one.
class LoadButton : public engine::Component {
 public:
  static constexpr const char* kSavedSceneKey = "SavedScene";

  engine::Ref<engine::Button> loadButton;

 protected:
  void Start() override;
};

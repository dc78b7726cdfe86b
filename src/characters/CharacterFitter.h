#pragma once

#include "platform/Component.h"

namespace engine {
class RectTransform;
}

// Scales a portrait picture to fit inside its frame, keeping its proportions.
class CharacterFitter : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> characterRect;
  engine::Ref<engine::RectTransform> containerRect;

  void FitCharacterInContainer();

 protected:
  void Awake() override;
  void Start() override;
};

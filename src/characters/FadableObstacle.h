#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {
class Renderer;
}

// Something that may stand between the camera and the avatar: it fades out while it blocks
// the view and back in afterwards.
class FadableObstacle : public engine::Component {
 public:
  static constexpr double kFadeSeconds = 0.3;

  // Authored with the obstacle; the fade itself needs neither.
  bool IsBlocking = false;
  engine::Ref<engine::Renderer> stencilWriteMaterial;
  bool applyToChildren = false;

  void OnRayHit();
  void OnRayExit();

 protected:
  void Awake() override;

 private:
  engine::Sequence FadeTo(float targetAlpha);
  void StartFade(float targetAlpha);

  std::vector<engine::Ref<engine::Renderer>> materials;
  engine::SequenceHandle fade;
  bool isFaded = false;
};

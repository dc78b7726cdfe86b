#pragma once

#include "platform/Component.h"

namespace engine {
class Renderer;
}

// The arrow that turns in the ground plane toward the work place's current point. It shows
// only while that point is where the player is wanted: the marked point with an order in
// hand; the post while the story is played at the work place, or while the coins fall short
// of the quest's price. The first time it shows, a hint says what it leads to.
class GameplayArrowController : public engine::Component {
 public:
  static constexpr const char* kExplainedKey = "WorkArrowExplained";

  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> targetPoint;
  engine::Ref<engine::Renderer> picture;
  engine::Ref<engine::GameObject> hint;
  float rotationSpeed = 0;
  float fixedX = 0;

  bool Matters() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Explain();
};

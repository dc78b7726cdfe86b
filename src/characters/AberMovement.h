#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Animator;
struct Prefab;
}  // namespace engine
struct PasserByTemplate;

// A passer-by: walks back and forth for ever between its two points, turning round at each
// end, and sways from side to side across its path while it walks.
class AberMovement : public engine::Component {
 public:
  static constexpr float kArrival = 0.1f;

  // Movement Settings
  engine::Vector3 spawnPoint;
  engine::Vector3 endPoint;
  engine::Ref<engine::Animator> animator;
  float speed = 5;
  float defaultRotationY = 180;  // authored, read by nothing
  // Lateral Oscillation Settings
  float lateralDistance = 0.5f;
  float lateralMoveDuration = 0.3f;

  // The figure an authored passer-by stands for: its picture, animator and path.
  static engine::Prefab FromTemplate(const PasserByTemplate& passerBy);

  bool movingToEnd() const { return movingToEnd_; }
  engine::Vector3 basePosition() const { return basePosition_; }
  float lateralOffset() const { return lateralOffset_; }
  engine::Vector3 lateralAxis() const { return lateralAxis_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void TurnBack();
  engine::Sequence Sway();
  engine::Sequence MoveLateral(float goal);

  bool movingToEnd_ = true;
  engine::Vector3 basePosition_;
  float lateralOffset_ = 0;
  engine::Vector3 lateralAxis_;
};

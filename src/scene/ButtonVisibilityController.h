#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

class PointCar;

// Shows the fix button while the player is near any point that holds a car; switches it only
// when that changes.
class ButtonVisibilityController : public engine::Component {
 public:
  std::vector<engine::Ref<PointCar>> pointCars;
  engine::Ref<engine::GameObject> buttonFix;
  float activationDistance = 5;
  engine::Ref<engine::Transform> player;
  bool isButtonActive = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool AnyCarNear() const;
};

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

// Moves its camera along waypoints at a steady speed, once.
class CameraRail : public engine::Component {
 public:
  std::vector<engine::Vector3> waypoints;
  float speed = 5;
  int32_t currentWaypointIndex = 0;

 protected:
  void Update() override;
};

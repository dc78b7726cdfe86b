#pragma once

#include <string>

#include "platform/Math.h"

// A townsperson who walks between two points of its own and sways while walking.
struct PasserByTemplate {
  std::string id;
  std::string art;
  engine::Vector3 spawnPoint;
  engine::Vector3 endPoint;
  float speed = 5;
  float defaultRotationY = 180;
  float lateralDistance = 0.5f;
  float lateralMoveDuration = 0.3f;
};

#pragma once

#include <string>

#include "platform/Math.h"

// A story prop that a quest places in the town (the quest's `spawnObj`).
struct PropTemplate {
  std::string id;
  std::string art;
  engine::Vector3 scale = engine::Vector3::One();
};

#pragma once

#include <string>

#include "platform/Color.h"

// A car model of the repair game (its picture) and the material it is painted with.
struct ModelWithMaterial {
  std::string model;
  engine::Color material = engine::Color::White();
};

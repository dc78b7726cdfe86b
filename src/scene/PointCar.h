#pragma once

#include "platform/Component.h"

// A place of the car-repair game where a car model can stand.
class PointCar : public engine::Component {
 public:
  bool hasModel = false;
};

#pragma once

#include "platform/Component.h"

namespace engine {
class Renderer;
}  // namespace engine

// Scrolls a picture (water) by `move` per second.
class WaterMove : public engine::Component {
 public:
  engine::Ref<engine::Renderer> mesh;
  float move_x = 0;
  float move_y = 0;
  float moveDirection_x = 0;
  float moveDirection_y = 0;

 protected:
  void Update() override;
};

#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

// Grows parts of the interface with the player's text size: each part's rectangle, its text
// and everything inside it by one factor, away from `origin`, so text wraps as it was laid out
// and is never cut. The parts are children of this component's object.
class TextZoom : public engine::Component {
 public:
  engine::Vector2 origin;  // an offset from this object's anchor, as the parts' are
  std::vector<engine::Ref<engine::GameObject>> parts;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ZoomTo(int size);

  float applied_ = 1;
  int subscription_ = 0;
};

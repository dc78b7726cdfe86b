#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {
class RtlText;
}

// A hint that says what to press once the avatar stands where it led: while `pressNow` gives
// a button on screen, the hint reads `here` with that button's label in place of "{}";
// otherwise `away`.
class HintAtPlace : public engine::Component {
 public:
  std::string away, here;
  std::function<const engine::GameObject*()> pressNow;
  engine::Ref<engine::RtlText> label;

 protected:
  void Update() override;
};

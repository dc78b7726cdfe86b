#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace engine {

// A value between minValue and maxValue set by dragging; changes raise onValueChanged.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Event<float> onValueChanged;

  // Always within the current range, also after the range changed.
  float value() const { return Clamp(value_); }
  // Clamps into the range; raises onValueChanged when the value changes. Not a number is
  // ignored.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

 private:
  float Clamp(float value) const;
  float value_ = 0;
};

}  // namespace engine

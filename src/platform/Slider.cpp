#include "platform/Slider.h"

#include <algorithm>

namespace engine {

float Slider::Clamp(float value) const {
  return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Clamp(value); }

}  // namespace engine

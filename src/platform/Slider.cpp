/*
 * Keeps the slider's value inside its range and raises the change event only when the visible
 * value differs.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float value) const {
  // std::clamp needs ordered bounds, so a range with minValue above maxValue is put in order
  // first.
  return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  const float clamped = Clamp(value);
  if (clamped == this->value()) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  if (!std::isnan(value)) value_ = Clamp(value);
}

}  // namespace engine

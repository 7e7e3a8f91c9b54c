#include "theme/parts/number_stepper.h"

#include <algorithm>

namespace theme {

void NumberStepper::SetValue(int newValue) {
  const int before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Invoke(value);
}

void NumberStepper::SetValueWithoutNotify(int newValue) {
  value = std::clamp(newValue, minValue, maxValue);
  number->SetText(std::to_string(value));
  decrease->SetInteractable(value > minValue);
  increase->SetInteractable(value < maxValue);
}

void NumberStepper::SetRange(int min, int max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValue(value);
}

void NumberStepper::Step(int steps) {
  const std::int64_t wanted = value + std::int64_t{steps} * stepSize;
  SetValue(static_cast<int>(std::clamp<std::int64_t>(wanted, minValue, maxValue)));
}

}  // namespace theme

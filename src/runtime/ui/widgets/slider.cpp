/*
 * Turns pointer positions and steps into a number between two limits, and places the fill and
 * handle again whenever that number is set.
 */
#include "runtime/ui/widgets/slider.h"

namespace runtime {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN would pass through the clamp, and as it never equals itself, each later `SetValue` would
  // count as a change.
  if (std::isnan(newValue)) return;
  value = std::clamp(wholeNumbers ? std::rint(newValue) : newValue, minValue, maxValue);
  placeParts();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  // `std::clamp` needs ordered limits, so a maximum below the minimum collapses the range onto the
  // minimum.
  maxValue = std::max(min, max);
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::OnPointerDown(PointerEventData& event) {
  TrackControl::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
  if (const std::optional<float> fraction = fractionAt(event)) {
    SetNormalizedValue(*fraction);
  }
}

void Slider::step(float sign) {
  constexpr float kSteps = 10;
  // With limits 0 and 50 a step is 5, or 1 in whole numbers.
  SetValue(value + sign * (wholeNumbers ? 1 : (maxValue - minValue) / kSteps));
}

void Slider::placeParts() {
  span(fillRect, 0, NormalizedValue());
  span(handleRect, NormalizedValue(), NormalizedValue());
}

}  // namespace runtime

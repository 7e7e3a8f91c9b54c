/*
 * Turns a press or drag on the track into a value from 0 to 1, and places the handle again
 * whenever the value or size is set.
 */
#include "runtime/ui/widgets/scrollbar.h"

namespace runtime {

void Scrollbar::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
  if (std::isnan(newValue)) return;
  value = Clamp01(newValue);
  placeParts();
}

void Scrollbar::SetSize(float fraction) {
  size = Clamp01(fraction);
  placeParts();
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
  TrackControl::OnPointerDown(event);
  const std::optional<float> fraction = fractionAt(event);
  if (!fraction) return;

  // A press inside the handle keeps the grabbed point under the pointer; one outside centres the
  // handle there.
  grip = *fraction - handleStart();
  if (grip < 0 || grip > size) {
    grip = size / 2;
    OnDrag(event);
  }
}

void Scrollbar::OnDrag(PointerEventData& event) {
  const std::optional<float> fraction = fractionAt(event);
  // With size 0.2, grip 0.1 and the pointer at 0.5, the value is 0.4 / 0.8 = 0.5. A full-length
  // handle has no room to move and would divide by zero.
  if (fraction && size < 1) SetValue((*fraction - grip) / (1 - size));
}

void Scrollbar::placeParts() { span(handleRect, handleStart(), handleStart() + size); }

}  // namespace runtime

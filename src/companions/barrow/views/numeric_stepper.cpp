/*
 * Keeps a whole number and a scroll position in step. Dragging turns the position into a number,
 * while setting or stepping turns a number into a position; listeners hear of changes made by
 * drags, coasting and steps.
 */
#include "companions/barrow/views/numeric_stepper.h"

#include <cmath>

#include "runtime/core/time.h"
#include "runtime/maths/scalar.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace barrow {

void NumericStepper::Start() { setValue(currentValue); }

// With totalValues at 9, value 0 gives 1 (the top), 3 gives about 0.67 and 9 gives 0.
float NumericStepper::positionOf(int value) const { return 1 - static_cast<float>(value) / totalValues; }

void NumericStepper::setValue(int value) {
  currentValue = value;
  scrollRect->StopMovement();
  scrollRect->SetVerticalNormalizedPosition(positionOf(value));
}

void NumericStepper::Step(int steps) {
  // A settling wheel would otherwise go on to the value it was heading for and undo the step.
  endDragRoutine.Stop();
  const int last = static_cast<int>(totalValues);
  // From 8, three steps reach 9; a further step changes nothing and tells nobody.
  const int value = std::clamp(currentValue + steps, 0, last);
  if (value == currentValue) return;
  setValue(value);
  notifyListeners();
}

void NumericStepper::notifyListeners() {
  if (onValueChanged) onValueChanged(*this);
}

void NumericStepper::recompute() {
  const float position = runtime::Clamp01(scrollRect->VerticalNormalizedPosition());
  // Position 0.7 gives 2.7, which rounds to 3.
  const int value = static_cast<int>(std::nearbyint((1 - position) * totalValues));
  if (value == currentValue) return;
  currentValue = value;
  notifyListeners();
}

void NumericStepper::OnBeginDrag(runtime::PointerEventData& /*event*/) {
  endDragRoutine.Stop();
  recompute();
}

void NumericStepper::OnDrag(runtime::PointerEventData& /*event*/) { recompute(); }

void NumericStepper::OnEndDrag(runtime::PointerEventData& /*event*/) {
  recompute();
  endDragRoutine = StartRoutine(settle());
}

Routine NumericStepper::settle() {
  // The value keeps following the wheel while it coasts, so the easing below aims at the last
  // number shown.
  while (std::abs(scrollRect->Velocity().y) > kSettleSpeed) {
    co_yield NextFrame();
    recompute();
  }
  scrollRect->StopMovement();
  const float from = scrollRect->VerticalNormalizedPosition();
  const float to = positionOf(currentValue);
  for (float elapsed = 0; elapsed < kSettleSeconds; elapsed += runtime::Time::DeltaTime()) {
    scrollRect->SetVerticalNormalizedPosition(runtime::SmoothStep(from, to, elapsed / kSettleSeconds));
    co_yield NextFrame();
  }
  scrollRect->SetVerticalNormalizedPosition(to);
}

}  // namespace barrow

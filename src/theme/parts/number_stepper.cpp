/*
 * Holds two ways to step a whole number within a range. `NumberStepper` owns its value and mirrors
 * it into a label and two buttons, while `NumberFieldStepper` owns none: it parses the field's
 * text each time and writes the result back. The latter takes over the field's navigation between
 * `start` and `stop`.
 */
#include "theme/parts/number_stepper.h"

#include <algorithm>
#include <charconv>

#include "runtime/core/unicode.h"
#include "runtime/input/input.h"
#include "runtime/ui/widgets/input_field.h"

namespace theme {

int StepWithin(int value, std::int64_t steps, int min, int max) {
  // Raising `max` to at least `min` keeps the clamp valid, and the sum is made in 64 bits.
  return static_cast<int>(std::clamp<std::int64_t>(value + steps, min, std::max(min, max)));
}

void NumberStepper::SetValue(int newValue) {
  const int before = value;
  SetValueWithoutNotify(newValue);
  // Compares after clamping: at 6 in a range of 2 to 6, setting 9 raises no event.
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
  // Goes through `SetValue`, so a range that excludes the current value moves it and notifies.
  SetValue(value);
}

void NumberStepper::Step(int steps) {
  SetValue(StepWithin(value, std::int64_t{steps} * stepSize, minValue, maxValue));
}

void NumberFieldStepper::SetRange(int min, int max) {
  minValue = min;
  maxValue = std::max(min, max);
}

std::optional<std::int64_t> NumberFieldStepper::typed() const {
  const std::string_view text = field ? runtime::unicode::Trim(field->Text()) : "";
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12a" stops at the letter and yields nothing. Empty text
  // passes here, and the last error check rejects it.
  if (end != text.data() + text.size()) return std::nullopt;
  // Digits too many for 64 bits still count as a number, and land on the nearer end of the range.
  if (error == std::errc::result_out_of_range) return text.starts_with('-') ? minValue : maxValue;
  if (error != std::errc()) return std::nullopt;
  return number;
}

int NumberFieldStepper::Value() const { return StepWithin(0, typed().value_or(0), minValue, maxValue); }

int NumberFieldStepper::stepped(std::int64_t steps) const {
  // A number that typing took beyond the range is where stepping starts, and a step brings it only back
  // towards the range, so that waking the pad changes nothing that was typed.
  const std::int64_t from = std::clamp<std::int64_t>(typed().value_or(Value()), INT32_MIN, INT32_MAX);
  // The bounds stretch to include the start. With 1200 typed and a range of 0 to 999, a step up
  // stays at 1200 and a long step down gives 1190.
  return static_cast<int>(std::clamp<std::int64_t>(from + steps, std::min<std::int64_t>(from, minValue),
                                                   std::max<std::int64_t>(from, maxValue)));
}

void NumberFieldStepper::OnSubmit(runtime::BaseEventData& event) {
  // Enter is the field's: it submits what was typed.
  if (!runtime::Input::GetKeyDown(runtime::KeyCode::PadSouth) || !field || !field->IsUsable()) return;
  event.Use();
  if (IsStepping()) {
    stop();
  } else {
    start();
  }
}

void NumberFieldStepper::OnCancel(runtime::BaseEventData& event) {
  if (!IsStepping()) return;
  event.Use();
  stop();
}

void NumberFieldStepper::OnMove(runtime::AxisEventData& event) {
  if (!IsStepping()) return;
  event.Use();
  const Vector2 way = runtime::VectorOf(event.moveDirection);
  // Right gives +10, left -10, up +1 and down -1.
  show(stepped(static_cast<std::int64_t>(way.y + kLongStep * way.x)));
}

void NumberFieldStepper::OnDeselect(runtime::BaseEventData& /*event*/) { stop(); }

void NumberFieldStepper::start() {
  // With nowhere to navigate to, the moves come to `OnMove`.
  stepping->fieldNavigation = std::exchange(field->navigation, {.mode = runtime::Navigation::Mode::Explicit});
  stepping->on = true;
  if (steppingMark) steppingMark->SetActive(true);
  // Text that is no number is replaced at once by 0, or by the end of the range nearest to it.
  show(stepped(0));
}

void NumberFieldStepper::stop() {
  // Deselecting, cancelling and disabling may all come here. Without this check, a call while not
  // stepping would overwrite the field's navigation with a stale one.
  if (!std::exchange(stepping->on, false)) return;
  if (field) field->navigation = stepping->fieldNavigation;
  if (steppingMark) steppingMark->SetActive(false);
}

void NumberFieldStepper::show(int number) const { field->SetText(std::to_string(number)); }

}  // namespace theme

/*
 * Follows a press from down to up. While it is ongoing, Up() first runs the updater, which may end
 * the press through SetUp; from then on the updater is no longer called and writes throw.
 */
#include "input/presses/press.h"

namespace hfi::core::input {

const std::optional<InputSample>& Press::Up() const {
  if (!up) {
    updatePresses();
  }
  return up;
}

bool Press::ComesBefore(const Press& other) const {
  if (down.UnscaledTime != other.down.UnscaledTime) return down.UnscaledTime < other.down.UnscaledTime;
  // Up() goes first because it may set the field that is then read directly. Two ongoing presses
  // with the same down time tie.
  return Up() && (!other.Up() || up->UnscaledTime < other.up->UnscaledTime);
}

void Press::SetCurrent(const InputSample& sample) {
  requireOngoing();
  current = sample;
}

void Press::SetUp(const InputSample& sample) {
  requireOngoing();
  up = sample;
}

void Press::requireOngoing() const {
  if (up) throw InvalidOperationException("Press is over.");
}

PressEvent::PressEvent(PressPtr press) : Press(std::move(press)) {
  // Tests the member, since the parameter has been moved from.
  if (!Press) throw ArgumentNullException("press");
}

TransformPressEvent::TransformPressEvent(PressPtr press, Ref<runtime::Transform> transform)
    : PressEvent(std::move(press)), Transform(std::move(transform)) {
  // A destroyed transform still has its id, so only an empty reference fails here.
  if (!Transform.Id()) throw ArgumentNullException("transform", "Transform can't be null.");
}

}  // namespace hfi::core::input

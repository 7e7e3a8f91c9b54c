/*
 * Arms itself when the gesture of `tapCount` fingers starts, disarms when one more finger lands,
 * and flips the flag if the gesture ends while still armed. The end must also come before the
 * click timeout. With three fingers, a fourth starts the larger gesture, so the later end of the
 * smaller one does nothing.
 */
#include "input/gestures/toggle_parameter_on_tap.h"

#include <algorithm>

#include "engine/events/event_extensions.h"
#include "input/gestures/clicks.h"
#include "runtime/animation/animator.h"

using namespace hfi::core::input;
using hfi::core::events::AddListener;

void ToggleParameterOnTap::OnAttached() { sceneObject().GetOrAddComponent<runtime::Animator>(); }

Routine ToggleParameterOnTap::listen() {
  const Ref<MultitouchInputManager> manager = MultitouchInputManager::Find();
  // GetGesture throws until the manager has started.
  while (!manager->Initialized()) {
    co_yield NextFrame();
  }
  AddListener<GestureStartedEvent>(*manager->GetGesture(tapCount), this, &ToggleParameterOnTap::start);
  AddListener<GestureEndedEvent>(*manager->GetGesture(tapCount), this, &ToggleParameterOnTap::end);
  AddListener<GestureStartedEvent>(*manager->GetGesture(tapCount + 1), this, &ToggleParameterOnTap::cancel);
}

void ToggleParameterOnTap::start(GestureStartedEvent& event) {
  *firstTouch = event.Gesture->GetPress(0);
  startTime = Time::Now();
  gestureActive = true;
}

void ToggleParameterOnTap::end() {
  if (!gestureActive || Time::Now() - startTime >= ClickDispatcher::Find().ClickTimeout()) return;
  const auto passes = [this](const Ref<PressFilter>& filter) { return filter->Matches(*firstTouch); };
  // With no filters on the object, all_of is true and the tap passes.
  if (!std::ranges::all_of(GetComponents<PressFilter>(), passes)) return;

  gestureActive = false;
  const auto animator = GetComponent<runtime::Animator>();
  animator->SetBool(parameterName, !animator->GetBool(parameterName));
}

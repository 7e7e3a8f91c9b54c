/*
 * Merges mouse and touch presses into one model per frame and posts their starts and ends. The
 * reads in the header go through sampled(), and whichever of them or Update comes first in a frame
 * makes updateData() do its work: it samples the interpreters, settles the cursor, sorts the
 * presses and only then posts the actions. Presses call the same function through their updater,
 * so reading a press early also brings the model up to date.
 */
#include "input/presses/input_manager.h"

#include <algorithm>

#include "engine/events/event_extensions.h"
#include "foundation/lookup/finder.h"
#include "runtime/core/format.h"
#include "runtime/input/input.h"

namespace hfi::core::input {
namespace {

using runtime::Input;

// Axis movement counts only while no finger is down, so it can't refresh the mouse's time during a
// touch.
bool MouseMoved() {
  return Input::TouchCount() == 0 && (Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0);
}

/// Stable, and without the buffer that `std::stable_sort` would allocate in every frame.
void SortPresses(std::vector<PressPtr>& presses) {
  const auto comesBefore = [](const PressPtr& a, const PressPtr& b) { return a->ComesBefore(*b); };
  // An insertion sort: everything before next is in order already, and the rotation moves *next in
  // front of the first press that must follow it. Downs at 1, 3, 2 become 1, 2, 3 in the last
  // step.
  for (auto next = presses.begin(); next != presses.end(); ++next) {
    std::rotate(std::upper_bound(presses.begin(), next, *next, comesBefore), next, next + 1);
  }
}

}  // namespace

InputManager& InputManager::Find() { return Finder::FindOrThrow<InputManager>(); }

void InputManager::Awake() {
  // Presses may outlive the manager.
  const Press::Updater update = [self = Ref(*this)] {
    if (self) {
      self->updateData();
    }
  };
  state->mouse.emplace(update, GetComponent<IMousePressProvider>());
  state->touches.emplace(update);
  Input::SetSimulateMouseWithTouches(simulateMouseWithTouches);
}

void InputManager::Update() {
  const bool invalid = Input::SimulateMouseWithTouches() != simulateMouseWithTouches;
  // The exchange stores the new state while testing the old one, so a lasting mismatch is logged
  // once, and again only after it has been right in between.
  if (!std::exchange(state->simulateInvalidReported, invalid) && invalid) {
    Log::Error(runtime::Format("SimulateMouseWithTouches invalid at time {1}. Expected to be {0}",
                               simulateMouseWithTouches, Time::Now()),
               this);
  }
  updateData();
}

const InputManager::State& InputManager::sampled() {
  updateData();
  return *state;
}

template <class Interpreter>
bool InputManager::sample(Interpreter& interpreter) {
  // A press that begins and ends within one frame leaves actions but no list entry, and a held one
  // leaves an entry but no actions, so either counts as use.
  const std::size_t pressesBefore = state->presses.size();
  interpreter.Sample(state->presses);
  std::ranges::copy(interpreter.Actions(), std::back_inserter(state->actions));
  return !interpreter.Actions().empty() || state->presses.size() > pressesBefore;
}

void InputManager::updateData() {
  // Presses call back into this while they are being sampled, sorted or read by listeners; the
  // frame check makes those calls return at once. Until Awake has run there is no interpreter and
  // the model stays empty.
  if (!state->mouse || state->lastUpdated == Time::FrameCount()) return;
  // Before anything else, since listeners and the presses themselves read the model.
  state->lastUpdated = Time::FrameCount();
  state->actions.clear();
  state->presses.clear();
  state->anyPressStarted = state->anyPressEnded = false;

  const double now = Time::RealtimeSinceStartup();
  // sample() has to stand first: if MouseMoved() could skip it, the interpreter would go unsampled
  // and Current() below would throw.
  if (sample(*state->mouse) || MouseMoved()) {
    state->lastMouseTime = now;
  }
  if (!simulateMouseWithTouches && sample(*state->touches)) {
    state->lastTouchTime = now;
  }

  if (hasCursor(now)) {
    state->cursor = state->mouse->Current();
  } else {
    state->cursor.reset();
  }
  SortPresses(state->presses);
  postActions();
}

bool InputManager::hasCursor(double now) const {
  if (disableCursor || !state->hasFocus || !state->lastMouseTime) return false;
  // An empty optional compares less than any time, so without a touch this is false. With the
  // mouse last used at 10, a touch at 12 and a timeout of 3, the cursor stays until 13.
  const bool touchIsNewer = state->lastTouchTime > state->lastMouseTime;
  return !touchIsNewer || mouseTimeout < 0 || now <= *state->lastMouseTime + mouseTimeout;
}

void InputManager::postActions() {
  // The flags rise as the events go out, so a listener sees them cover only the actions posted so
  // far.
  for (const PressAction& action : state->actions) {
    if (action.Down) {
      state->anyPressStarted = true;
      events::DispatchEvent(this, PressStartedEvent(action.Press));
    } else {
      state->anyPressEnded = true;
      events::DispatchEvent(this, PressEndedEvent(action.Press));
    }
  }
}

}  // namespace hfi::core::input

/*
 * Passes a frame's move, submit and cancel input to the selected object, and does nothing while
 * there is none. Between frames it remembers only whether a direction is being held and when the
 * last move was sent, which together set the pace of repeated moves.
 */
#include "input/dispatch/selected_object_event_dispatcher.h"

#include "runtime/ui/events/execute_events.h"

namespace hfi::core::input::compositeModule::eventDispatch {

using runtime::ExecuteEvents::Execute;

const Navigation SelectedObjectEventDispatcher::ExplicitNoNavigation{.mode = Navigation::Mode::Explicit};

bool SelectedObjectEventDispatcher::DispatchEvents(const InputDetector& inputDetector,
                                                   EventSystem& eventSystem) {
  if (!eventSystem.SelectedObject()) return false;

  const auto press = [&](const std::string& button, auto handler) {
    BaseEventData event;
    // The selection is read anew for each button, because the handler of a move or submit just
    // before may have changed it.
    if (inputDetector.ButtonWasPressed(button)) Execute(eventSystem.SelectedObject(), handler, event);
    return event.Used();
  };
  return move(inputDetector, eventSystem.SelectedObject()) ||
         press(submitButton, &runtime::ISubmitHandler::OnSubmit) ||
         press(cancelButton, &runtime::ICancelHandler::OnCancel);
}

bool SelectedObjectEventDispatcher::move(const InputDetector& inputDetector,
                                         const Ref<SceneObject>& selected) {
  AxisEventData event;
  event.moveVector = inputDetector.GetMoveVector(horizontalMoveAxis, verticalMoveAxis);
  event.moveDirection = runtime::DirectionOf(event.moveVector, moveVectorDeadzone);
  if (event.moveDirection == MoveDirection::None) {
    // Letting go ends the series, so the next push is sent at once instead of waiting for the
    // interval.
    continuousMovement = false;
    return false;
  }
  const double now = Time::UnscaledNow();
  // At 10 moves per second, a move sent at 5.00 holds back one at 5.05 and lets one at 5.12
  // through. Turning straight to another direction has to wait as well. The false leaves submit
  // and cancel their turn.
  if (continuousMovement && now < lastMoveEventTime + 1 / moveEventsAllowedPerSecond) return false;

  sendMove(selected, event);
  continuousMovement = true;
  lastMoveEventTime = now;
  return event.Used();
}

void SelectedObjectEventDispatcher::sendMove(const Ref<SceneObject>& selected, AxisEventData& event) const {
  if (!suppressSelectableNavigation) return Execute(selected, &runtime::IMoveHandler::OnMove, event);

  for (const Ref<runtime::IMoveHandler>& handler : selected->GetComponents<runtime::IMoveHandler>()) {
    if (!handler || !handler.As<Component>()->IsActiveAndEnabled()) continue;
    const Ref<Selectable> selectable = handler.As<Selectable>();
    // The element's own navigation is set aside for this one call and restored right after it.
    const Navigation own =
        selectable ? std::exchange(selectable->navigation, ExplicitNoNavigation) : Navigation{};
    runtime::RunLogged([&] { handler->OnMove(event); });
    if (selectable) selectable->navigation = own;
  }
}

}  // namespace hfi::core::input::compositeModule::eventDispatch

/*
 * Turns the presses on a transform into down, up, click and long press events. A ClickSeries
 * carries the state of one button or finger: Begin takes a press, Update watches for the long
 * press while it is held, and End posts the outcome. The processors choose the series for a press,
 * and report that they can be cleaned up once no further click can join the count.
 */
#include "input/gestures/click_processors.h"

#include <algorithm>

#include "engine/events/event_extensions.h"

namespace hfi::core::input {

using ClickUtil::IsSloppy;

bool ClickSeries::IsOver(double unscaledTime) const {
  return !press && lastUpTimeUnscaled + config.ClickConsecutiveTimeout() < unscaledTime;
}

void ClickSeries::Begin(PressPtr started) {
  const InputSample& down = started->Down();
  // Asked before the new press is stored, because IsOver is false while a press is held and an old
  // count would then live on.
  if (IsOver(down.UnscaledTime) ||
      IsSloppy(lastClickPosition, down.Position, config.ClickConsecutiveSlop())) {
    consecutive = 0;
  }
  press = std::move(started);
  longPress = LongPress::Waiting;
  events::DispatchEvent(transform, DownEvent(press, transform));
}

void ClickSeries::Update(double unscaledTime) {
  // Asking for the up may sample the frame, and so end the press from under this call.
  const PressPtr held = press;
  if (!held || held->Up()) return;

  // Wandering off spoils the long press until the next Begin, even if the pointer comes back.
  if (IsSloppy(*held, config.LongPressSlop())) {
    endLongPress(held);
  } else if (longPress == LongPress::Waiting &&
             unscaledTime > held->Down().UnscaledTime + config.LongPressTimeout()) {
    // Set before the event goes out, so an update made from a listener cannot start the long press
    // twice.
    longPress = LongPress::Running;
    events::DispatchEvent(transform, LongPressStartedEvent(held, transform));
  }
}

void ClickSeries::End() {
  // Needs an active press. It is let go first, so listeners to the events below find the series
  // free.
  const PressPtr ended = std::exchange(press, nullptr);
  lastUpTimeUnscaled = ended->Current().UnscaledTime;
  endLongPress(ended);

  // Three quick clicks in one place post 1, 2 and 3; a press that is too long or strays posts a
  // plain up, and the next click is 1 again.
  if (ClickUtil::IsClick(*ended, config)) {
    lastClickPosition = ended->Current().Position;
    events::DispatchEvent(transform, ClickedEvent(ended, transform, ++consecutive));
  } else {
    consecutive = 0;
    events::DispatchEvent(transform, UpEvent(ended, transform));
  }
}

void ClickSeries::endLongPress(const PressPtr& held) {
  if (std::exchange(longPress, LongPress::Spoiled) == LongPress::Running) {
    events::DispatchEvent(transform, LongPressEndedEvent(held, transform));
  }
}

void MouseClickProcessor::Update(double unscaledTime) {
  for (auto& [button, series] : buttons) {
    series.Update(unscaledTime);
  }
  // One button that is held, or may still get another click, keeps the whole processor.
  readyForCleanup = std::ranges::all_of(
      buttons, [unscaledTime](const auto& entry) { return entry.second.IsOver(unscaledTime); });
}

void MouseClickProcessor::pressStarted(const PressPtr& press) {
  ClickSeries* series = seriesOf(press);
  if (!series) return;
  if (series->ActivePress()) throw InvalidOperationException("PressStarted received during Down state.");
  series->Begin(press);
}

void MouseClickProcessor::pressEnded(const PressPtr& press) {
  ClickSeries* series = seriesOf(press);
  if (!series) return;
  if (!series->ActivePress()) throw InvalidOperationException("PressEnded received during Up state.");
  series->End();
}

ClickSeries* MouseClickProcessor::seriesOf(const PressPtr& press) {
  const auto* mousePress = dynamic_cast<const MousePress*>(press.get());
  if (!mousePress) return nullptr;
  // A button gets its series at its first press. Map entries stay in place when others are added,
  // so the pointer remains valid.
  return &buttons.try_emplace(mousePress->Button(), Transform(), config).first->second;
}

void SingleTouchClickProcessor::Update(double unscaledTime) {
  series.Update(unscaledTime);
  readyForCleanup = series.IsOver(unscaledTime);
}

void SingleTouchClickProcessor::pressStarted(const PressPtr& press) {
  if (!series.ActivePress() && dynamic_cast<const TouchPress*>(press.get())) {
    series.Begin(press);
  }
}

void SingleTouchClickProcessor::pressEnded(const PressPtr& press) {
  // The end of a finger that was ignored when it came down matches nothing here.
  if (press == series.ActivePress()) {
    series.End();
  }
}

}  // namespace hfi::core::input

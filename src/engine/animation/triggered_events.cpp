#include "engine/animation/triggered_events.h"

#include <algorithm>

namespace hfi::core::animation {

void TriggeredEvents::FireEvents(const std::string& triggerName) {
  const auto matches = std::ranges::count(triggeredEvents, triggerName, &StringToEvent::EventName);
  if (matches == 0) {
    Log::Warning("No events found for trigger name: " + triggerName, this);
    return;
  }
  if (matches > 1) {
    throw InvalidOperationException("More than one event has the trigger name " + triggerName + ".");
  }
  std::ranges::find(triggeredEvents, triggerName, &StringToEvent::EventName)->TriggeredEvent.Invoke();
}

}  // namespace hfi::core::animation

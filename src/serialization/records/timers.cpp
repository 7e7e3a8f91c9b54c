/*
 * Renders a timer record as text: its fields with the number of events, then one line for each
 * event.
 */
#include "serialization/records/timers.h"

#include "runtime/core/format.h"

namespace hfi::core::timers {

std::string SerializableTimer::ToString() const {
  std::string text = runtime::Format(
      "SerializedTimer({0})\n   InitialDuration: {1}\n   LastModified: {2}\n   ChangeRate: {3}\n   Events: "
      "{4}",
      id, initialDuration, lastModified, changeRate, events ? std::to_string(events->size()) : "null");
  // An absent list shows as "null" and ends here; an empty one shows as 0.
  if (!events) return text;

  for (const SerializableTimerEvent& event : *events) {
    text = runtime::Format("{0}\n  Event: {1} remaining: {2}", text, event.name, event.remainingTime);
  }
  return text;
}

}  // namespace hfi::core::timers

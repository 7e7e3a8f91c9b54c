#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace hfi::core::animation {

/// Events that a clip can fire by name.
class TriggeredEvents : public Component {
 public:
  struct StringToEvent {
    std::string EventName;
    Event<> TriggeredEvent{};
  };

  std::vector<StringToEvent> triggeredEvents;

  /// Warns of a name that no entry has, and throws InvalidOperationException for one that several have.
  void FireEvents(const std::string& triggerName);
};

}  // namespace hfi::core::animation

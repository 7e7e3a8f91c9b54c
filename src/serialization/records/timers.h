#pragma once

#include "serialization/records/kest_time.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::timers {

/// Something that happens when a timer reaches a value.
struct SerializableTimerEvent {
  std::int64_t remainingTime = 0;
  std::optional<std::string> name;

  void Describe(MemberList& members) { members.Add("remainingTime", remainingTime).Add("name", name); }
};

/// The wire form of a server timer, in the server's own units.
struct SerializableTimer {
  std::optional<TimerID> id;
  std::int64_t changeRate = 0;
  std::int64_t initialDuration = 0;
  kestServer::KestTime lastModified;
  std::optional<std::vector<SerializableTimerEvent>> events;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("id", id)
        .Add("changeRate", changeRate)
        .Add("initialDuration", initialDuration)
        .Add("lastModified", lastModified)
        .Add("events", events);
  }
};

/// A timer under the name by which code finds it.
struct NamedTimer {
  std::optional<TimerID> id;
  std::optional<std::string> name;

  void Describe(MemberList& members) { members.Add("id", id).Add("name", name); }
};

}  // namespace hfi::core::timers

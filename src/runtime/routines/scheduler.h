#pragma once

#include <memory>
#include <vector>

#include "runtime/routines/routine.h"

namespace runtime {

/// Runs started routines, frame by frame. App code starts them through `Component::StartRoutine`.
class Scheduler {
 public:
  enum class Moment { Update, FixedUpdate, EndOfFrame };

  ~Scheduler();

  /// Resumes, in the order of starting, every routine whose wait is over at this moment of the frame.
  void Resume(Moment moment);
  /// Resumes the routines that were waiting for one that has just ended.
  void ResumeReleased();
  void StopAll();

 private:
  friend class RoutineGroup;
  friend class RoutineHandle;
  using Running = detail::RunningRoutine;

  void advance(const std::shared_ptr<Running>& routine);
  bool beginWait(const std::shared_ptr<Running>& routine, const Yield& yield);
  void stop(Running& routine);
  void finish(Running& routine);

  std::vector<std::shared_ptr<Running>> routines;
  std::vector<std::shared_ptr<Running>> released;
};

/// Routines that end together, at the latest with the group. A copy is empty.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) {}
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  /// Runs the first step before it returns. What a step throws is logged and ends the routine.
  RoutineHandle Start(Routine routine);
  void StopAll();

 private:
  std::vector<RoutineHandle> handles;
};

}  // namespace runtime

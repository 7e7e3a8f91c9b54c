/*
 * Advances started routines from wait to wait, each as a stack of nested routines of which the top
 * one runs. Starting a routine lists it and steps it at once; `advance` steps until `beginWait`
 * records a wait, and `Resume` later tests that wait with `isDue`. Waits on another routine are
 * not polled: `finish` moves the waiters into `released`, which `ResumeReleased` drains. Steps may
 * start or stop routines, so the lists are walked by index and ended entries are erased only after
 * the walk.
 */
#include "runtime/routines/scheduler.h"

#include <algorithm>

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"

namespace runtime {

struct detail::RunningRoutine {
  struct Level {
    Routine routine;
    /// Whose member routine is waiting for this level, if anyone's.
    ObjectId origin;
  };

  /// The started routine first, then each child that the one before it is waiting for.
  std::vector<Level> stack;
  Yield wait;
  std::int64_t waitFrame = 0;
  // On the scaled or the unscaled clock, depending on which kind of wait is set.
  double deadline = 0;
  std::vector<std::weak_ptr<RunningRoutine>> waiters;
  // Set while `advance` is at work on this routine; `stop` then leaves the stack alone, since a
  // level of it is executing.
  bool stepping = false;
  bool ended = false;
};

namespace {

using Running = detail::RunningRoutine;
using Moment = Scheduler::Moment;

// Sums of frame durations fall a hair short of round numbers.
constexpr double kDeadlineTolerance = 1e-6;

bool isGone(ObjectId origin) { return origin && !FindObject(origin); }

void unwindTo(Running& routine, std::size_t depth) {
  routine.wait = {};
  while (routine.stack.size() > depth) {
    // Taken off the stack before `Abandon`, innermost level first, so code that the abandoning
    // runs finds a stack without it.
    const Routine top = std::move(routine.stack.back().routine);
    routine.stack.pop_back();
    top.Abandon();
  }
}

/// Drops what the routines of dead objects were waiting for, since it may still point at those objects.
void dropOrphanedWaits(Running& routine) {
  // Cuts at the outermost orphan: if the origin of level 1 is alive and that of level 2 is gone,
  // level 2 and all above it go, and level 1 steps next. If only the current wait is orphaned,
  // `orphan` is the end, so no level is popped and just the wait is cleared.
  const auto orphan = std::ranges::find_if(routine.stack, isGone, &Running::Level::origin);
  if (orphan != routine.stack.end() || isGone(routine.wait.Origin())) {
    unwindTo(routine, orphan - routine.stack.begin());
  }
}

bool isDue(const Running& routine, Moment moment) {
  const Yield& wait = routine.wait;
  if (wait.GetIf<WaitForEndOfFrame>()) return moment == Moment::EndOfFrame;
  if (wait.GetIf<WaitForFixedUpdate>()) return moment == Moment::FixedUpdate;
  if (moment != Moment::Update || wait.GetIf<RoutineHandle>()) return false;

  // Keeps a routine that began this wait earlier in the frame from stepping again in it.
  // Fixed-update waits were answered above, so several fixed steps in one frame can each resume
  // the same routine.
  if (routine.waitFrame == Time::FrameCount()) return false;
  if (wait.GetIf<WaitForSeconds>()) return Time::Now() >= routine.deadline;
  if (wait.GetIf<WaitForSecondsRealtime>()) return Time::UnscaledNow() >= routine.deadline;
  if (const auto* work = wait.GetIf<std::shared_ptr<const Waitable>>()) return (*work)->IsDone();
  return true;
}

}  // namespace

Scheduler::~Scheduler() { StopAll(); }

void Scheduler::Resume(Moment moment) {
  ResumeReleased();
  // By index, because steps start further routines.
  for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
    Running& routine = *routines[index];
    if (routine.ended || routine.stepping) continue;
    dropOrphanedWaits(routine);
    if (!isDue(routine, moment)) continue;
    // The copied pointer stays valid if the step grows `routines` and moves its elements.
    advance(std::shared_ptr(routines[index]));
    ResumeReleased();
  }
  std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::ResumeReleased() {
  for (std::size_t index = 0; index < released.size(); ++index) {
    const std::shared_ptr<Running> routine = released[index];
    const auto* awaited = routine->wait.GetIf<RoutineHandle>();
    // An entry may be stale: the routine may have been stopped, or have lost this wait, since it
    // was queued.
    if (routine->ended || !awaited || awaited->IsRunning()) continue;
    dropOrphanedWaits(*routine);
    advance(routine);
  }
  released.clear();
}

void Scheduler::StopAll() {
  for (std::size_t index = 0; index < routines.size(); ++index) {
    stop(*routines[index]);
  }
  released.clear();
}

void Scheduler::advance(const std::shared_ptr<Running>& routine) {
  routine->stepping = true;
  routine->wait = {};
  while (!routine->ended && !routine->stack.empty()) {
    const Routine& top = routine->stack.back().routine;
    // Stays false if the step throws, so a failed level is popped like a finished one and the
    // level below it continues in the same loop.
    bool more = false;
    RunLogged([&] { more = top.MoveNext(); });
    if (!more) {
      routine->stack.pop_back();
    } else if (beginWait(routine, top.Current())) {
      break;
    }
  }
  routine->stepping = false;
  if (routine->ended || routine->stack.empty()) finish(*routine);
}

bool Scheduler::beginWait(const std::shared_ptr<Running>& routine, const Yield& yield) {
  if (const auto* child = yield.GetIf<Routine>()) {
    routine->stack.push_back({*child, yield.Origin()});
    // No wait yet: `advance` goes round again and takes the child's first step at once.
    return false;
  }

  if (const auto* handle = yield.GetIf<RoutineHandle>()) {
    if (!handle->IsRunning()) return false;
    handle->running.lock()->waiters.push_back(routine);
  } else if (const auto* work = yield.GetIf<std::shared_ptr<const Waitable>>()) {
    if ((*work)->IsDone()) return false;
  } else if (const auto* scaled = yield.GetIf<WaitForSeconds>()) {
    // Two seconds begun at 10.0 give 11.999999, so a frame at 11.9999999 is already due.
    routine->deadline = Time::Now() + scaled->seconds - kDeadlineTolerance;
  } else if (const auto* real = yield.GetIf<WaitForSecondsRealtime>()) {
    routine->deadline = Time::UnscaledNow() + real->seconds - kDeadlineTolerance;
  }
  routine->wait = yield;
  routine->waitFrame = Time::FrameCount();
  return true;
}

void Scheduler::stop(Running& routine) {
  if (std::exchange(routine.ended, true)) return;
  // A routine that stops itself is wound up when its step returns.
  if (!routine.stepping) finish(routine);
}

void Scheduler::finish(Running& routine) {
  routine.ended = true;
  unwindTo(routine, 0);
  for (const auto& waiter : std::exchange(routine.waiters, {})) {
    // Only queued, not stepped, because `finish` can run in the middle of another routine's step.
    if (auto alive = waiter.lock()) released.push_back(std::move(alive));
  }
}

RoutineHandle::RoutineHandle(const RoutineHandle& other) {
  if (!CloneMap::IsCloning()) running = other.running;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) Static<Scheduler>().stop(*routine);
}

RoutineHandle RoutineGroup::Start(Routine routine) {
  if (!routine) throw ArgumentException("An empty routine cannot be started.");

  const auto running = std::make_shared<Running>();
  running->stack.push_back({.routine = std::move(routine)});
  const RoutineHandle handle(running);

  // Listed before the first step, which may already stop the whole group.
  if (handles.size() == handles.capacity()) {
    // Pruned only when full, which keeps starting cheap: of 8 handles with 2 still running, 2 stay
    // and the next 6 starts need no pruning. With all 8 running, the room grows to 16.
    std::erase_if(handles, [](const RoutineHandle& each) { return !each.IsRunning(); });
    handles.reserve(2 * handles.size());
  }
  handles.push_back(handle);

  auto& scheduler = Static<Scheduler>();
  scheduler.routines.push_back(running);
  scheduler.advance(running);
  return handle;
}

void RoutineGroup::StopAll() {
  // The list is emptied first, so code that runs while a routine is wound up can use the group
  // without disturbing this loop.
  for (const RoutineHandle& handle : std::exchange(handles, {})) {
    handle.Stop();
  }
}

}  // namespace runtime

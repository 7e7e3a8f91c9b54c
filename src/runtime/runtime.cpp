/*
 * Owns the order of things: construction sets up the clock and core statics, `RunFrame` drives one
 * frame through its phases, and destruction takes all down again. Scene hooks run before the
 * scheduler's matching moment, so routines see what the hooks of that step did.
 */
#include "runtime/runtime.h"

#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/main_thread.h"
#include "runtime/core/time.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/world.h"

namespace runtime {
namespace {

void runPhase(FramePhase phase) {
  RunLogged([phase] { FrameEvent(phase).Invoke(); });
}

}  // namespace

Runtime::Runtime(std::shared_ptr<const Clock> clock) {
  // Made first, so dropped last: the other statics' destructors may still use these.
  Time::UseClock(std::move(clock));
  MainThread::Claim();
  FrameEvent(FramePhase::Shutdown);
  Static<Scheduler>();
  World::Get();
}

Runtime::~Runtime() {
  // Routines end while their objects still exist, and shutdown listeners run while the statics do.
  Static<Scheduler>().StopAll();
  World::Get().Clear();
  runPhase(FramePhase::Shutdown);
  ResetStatics();
}

void Runtime::RunFrame() {
  World& world = World::Get();
  auto& scheduler = Static<Scheduler>();

  Time::BeginFrame();
  runPhase(FramePhase::Poll);
  MainThread::RunPosted();
  Scenes::RunPendingLoads();
  runPhase(FramePhase::Sample);
  runPhase(FramePhase::Input);

  world.RunStarts();
  runFixedSteps();
  world.RunHook(detail::kUpdateHook);
  scheduler.Resume(Scheduler::Moment::Update);
  runPhase(FramePhase::Animation);
  world.RunHook(detail::kLateUpdateHook);
  runPhase(FramePhase::LateAnimation);

  runPhase(FramePhase::Layout);
  runPhase(FramePhase::Draw);
  scheduler.Resume(Scheduler::Moment::EndOfFrame);
  runPhase(FramePhase::End);
  world.Sweep();
  // Routines that ended since the last resume, for example during the sweep, free their waiters
  // within this frame.
  scheduler.ResumeReleased();
}

void Runtime::runFixedSteps() {
  // Catches up in whole steps: with a step of 0.02, `fixedTime` at 0 and the clock at 0.05, it
  // runs twice and leaves 0.01 for later frames.
  while (fixedTime + Time::kFixedDeltaTime <= Time::Now()) {
    fixedTime += Time::kFixedDeltaTime;
    World::Get().RunHook(detail::kFixedUpdateHook);
    Static<Scheduler>().Resume(Scheduler::Moment::FixedUpdate);
  }
}

}  // namespace runtime

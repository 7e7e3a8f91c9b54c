/*
 * Checks wrappers that show a busy sign around a running command, and a log panel that opens
 * itself on errors. The commands are jobs of a known number of frames, and the tests step time
 * forward and look at the scene in between. A wrapper is itself a command, so wrappers can be
 * nested, and its status can be read once it has ended.
 */
#include "foundation/commands/busy_indicators.h"
#include "foundation/job.h"
#include "foundation/logging/log_auto_open.h"
#include "runtime/animation/animator.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::commands;
using namespace hfi::core::util;

struct IndicatorsTest : RuntimeTest {
  runtime::Animator& animator = Spawn<runtime::Animator>();
  SceneObject& spinner = SceneObject::Create("Spinner");
};

TEST_F(IndicatorsTest, TheSpinnerShowsOnlyWhileSlowWorkRuns) {
  spinner.SetActive(false);
  // The last argument delays the spinner by a second: it is hidden at 0.9 s, visible at 1.1 s, and
  // hidden again at 2.1 s, when the job is over.
  Start(WithActivatedObject(Make<Job>(120), spinner, 1));
  RunSeconds(0.9);
  EXPECT_FALSE(spinner.ActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(spinner.ActiveSelf());
  RunSeconds(1);
  EXPECT_FALSE(spinner.ActiveSelf());
}

TEST_F(IndicatorsTest, TheParameterIsHeldForItsMinimumAndTheResultComesAfter) {
  const Failable busy = WithAnimationParameter(Make<Job>(30, 404), animator, "Busy", true, 2);
  Start(busy);
  RunSeconds(1.9);
  EXPECT_TRUE(animator.GetBool("Busy"));
  // The job has already ended with 404, but the wrapper holds the parameter for 2 seconds and
  // reads as succeeded until then. A caller must wait for its end before trusting the status.
  EXPECT_TRUE(busy->Status().Succeeded());
  RunSeconds(0.2);
  EXPECT_FALSE(animator.GetBool("Busy"));
  EXPECT_EQ(busy->Status().Code, 404);
}

TEST_F(IndicatorsTest, WorkThatThrowsOrIsStoppedLeavesNothingShowing) {
  for (const bool stop : {false, true}) {
    const auto work = WithActivatedObject(
        WithAnimationParameter(Make<Job>(3, kThrows), animator, "Busy", true, 5), spinner);
    const RoutineHandle running = Start(work);
    RunFrames(2);
    ASSERT_TRUE(spinner.ActiveSelf() && animator.GetBool("Busy"));
    // The job waits 3 frames and 2 have passed, so running on leads to its exception. Neither way
    // out waits for the minimum of 5 seconds.
    stop ? running.Stop() : RunFrames();
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_FALSE(animator.GetBool("Busy"));
    EXPECT_EQ(log.TakeErrors().size(), stop ? 0U : 1U);
  }
}

TEST_F(IndicatorsTest, TheLogPanelOpensForAnErrorOfAnyThreadWhenItsControlAgrees) {
  struct Gate : Component, IDebugLogOpenControl {
    bool ShouldOpen() const override { return open; }
    bool open = true;
  };
  SceneObject& panel = Spawn<LogDispatcher>().sceneObject().CreateChild("Panel");
  Gate& gate = panel.AddComponent<Gate>();
  panel.AddComponent<LogAutoOpen>();
  const auto opensFor = [&](runtime::LogType type) {
    std::thread([type] { Log::Write(type, "trouble"); }).join();
    RunFrames();
    log.TakeErrors();
    return panel.GetComponent<runtime::Animator>()->GetBool("Open");
  };

  // Nothing here sets "Open" back to false, so the case that opens the panel has to come last.
  EXPECT_FALSE(opensFor(runtime::LogType::Warning));
  gate.open = false;
  EXPECT_FALSE(opensFor(runtime::LogType::Error));
  gate.open = true;
  EXPECT_TRUE(opensFor(runtime::LogType::Error));
}

}  // namespace

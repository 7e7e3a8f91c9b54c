/*
 * Steps waiting commands and the wrappers that supervise them through a simulated frame loop, and
 * checks when each ends and with what status. The tests build routines from factories such as
 * Serial, Parallel and InterruptAfter, then either start them and advance frames by hand or run
 * them to their end. Many use a Job that takes a given number of frames and can end with an error
 * code or an exception; the frame it records as its last shows whether a wrapper lost a frame on
 * the way. The last tests drive the task runner instead, which steps plain routines and can be
 * paused.
 */
#include "foundation/commands/command_executor.h"
#include "foundation/commands/composites.h"
#include "foundation/commands/decorators.h"
#include "foundation/commands/interruption.h"
#include "foundation/commands/task_runner.h"
#include "foundation/commands/wait_commands.h"
#include "foundation/job.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::commands;
using testing::ElementsAre;
using testing::HasSubstr;
namespace TaskRunner = Utils::commands::CommandUtil;

/// Never answers, and spends its time in a child.
struct SilentRequest : FailableCommand, IReceivesInterrupt {
  void Interrupted() override { ++timesTold; }
  Routine execute() override {
    // The condition is constant, so a run of this request can end only through whoever supervises
    // it.
    co_yield WaitWhile([] { return true; });
  }

  int timesTold = 0;
};

struct WaitingTest : RuntimeTest {
  WaitingTest() { SpawnService<CommandExecutor>(); }

  // Measured on the unscaled clock, so the time scale changes the result only when the work itself
  // follows scaled time.
  double RealSecondsOf(Routine work) {
    const double start = Time::UnscaledNow();
    RunToEnd(std::move(work));
    return Time::UnscaledNow() - start;
  }

  Routine CountSteps(int count, bool thenThrow) {
    // The count goes up before the test: with 3, the first two steps yield and the third ends the
    // routine or throws. With 1 it ends without yielding at all.
    while (++steps < count) {
      // The yield only marks the end of a step. The yielded action fails the test if the task
      // runner executes it.
      co_yield Make<AtomicAction>([] { ADD_FAILURE() << "a yielded child was run"; });
    }
    if (thenThrow) throw InvalidOperationException("step failed");
  }

  int steps = 0;
};

TEST_F(WaitingTest, WaitsThatAreOverCostNoFrame) {
  const auto done = Make<Job>(0);
  // Every part is over before it begins, the negative delay and the empty row included, so a
  // single step must get through the whole chain.
  const auto chain =
      Serial({Make<Wait>(0), Make<Until>([] { return true; }), Make<While>([] { return false; }),
              DelayFor(done, -1), WaitFor(done), Parallel({Make<Job>(0), Make<Job>(0)}), Serial({})});
  EXPECT_FALSE(chain->MoveNext());
  // With a delay that is not a number the command itself comes back, without a wrapper around it.
  EXPECT_EQ(DelayFor(done, std::nan("")), done);
}

TEST_F(WaitingTest, WaitCountsRealTimeAndDelayScaledTime) {
  Time::SetTimeScale(0.5F);
  // At half speed a Wait of 1 still takes one real second, while a delay of 1 scaled second takes
  // 1 / 0.5 = 2 real ones.
  EXPECT_NEAR(RealSecondsOf(Make<Wait>(1)), 1, 0.02);
  EXPECT_NEAR(RealSecondsOf(DelayFor(Make<Job>(0), 1)), 2, 0.02);
}

TEST_F(WaitingTest, WaitForDoesNotStartTheCommand) {
  const auto job = Make<Job>(0);
  const RoutineHandle waiting = Start(WaitFor(job));
  // A job of no frames would be over long before this if waiting for it had started it.
  RunFrames(3);
  EXPECT_FALSE(job->Started());
  Start(job);
  RunFrames();
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(WaitingTest, ATimeLimitInterruptsEvenWhenTimeStandsStill) {
  // Scaled time does not advance at all here, so the limit of 2 can only run out on the real
  // clock.
  Time::SetTimeScale(0);
  const auto request = Make<SilentRequest>();
  const auto interruptable = WithInterrupt(request);
  std::string reported;
  const auto flow =
      OrElse(InterruptAfter(interruptable, 2), [&](const ErrorInfo& error) { reported = error.ToString(); });

  EXPECT_NEAR(RealSecondsOf(flow), 2, 0.02);
  // The request was already interrupted by the time limit; this second call must not reach it
  // again, hence the count of 1 below.
  interruptable->Interrupt();
  EXPECT_EQ(reported, "[ErrorInfo: Code=-2]");
  EXPECT_EQ(request->timesTold, 1);
}

TEST_F(WaitingTest, SupervisorsReportTheWorksOwnResultOrException) {
  // Neither supervisor steps in: two frames end well before the limit of 5, and the condition
  // stays false. A thrown exception arrives as code -1 with the exception attached, and is logged
  // once.
  for (const int code : {0, 404, kThrows}) {
    for (const Failable& supervisor : {InterruptAfter(Make<Job>(2, code), 5),
                                       WithInterruptOnAction(Make<Job>(2, code), [] { return false; })}) {
      RunToEnd(supervisor);
      EXPECT_EQ(supervisor->Status().Code, code == kThrows ? -1 : code);
      EXPECT_EQ(supervisor->Status().Exception != nullptr, code == kThrows);
      EXPECT_EQ(log.TakeErrors().size(), code == kThrows ? 1U : 0U);
    }
  }
}

TEST_F(WaitingTest, WorkGoesOnWhenItsSupervisorIsStopped) {
  const std::vector<std::pair<std::string, std::function<Routine(Routine)>>> supervisors{
      {"time limit", [](Routine work) { return InterruptAfter(std::move(work), 5); }},
      {"condition",
       [](Routine work) { return WithInterruptOnAction(std::move(work), [] { return false; }); }},
      {"warning", [](Routine work) { return WarningAfter(std::move(work), 5, "slow"); }},
      {"parallel", [](Routine work) { return Parallel({std::move(work)}); }}};
  for (const auto& [name, supervise] : supervisors) {
    const auto job = Make<Job>(3, 404);
    const RoutineHandle supervising = Start(supervise(job));
    RunFrames();
    supervising.Stop();
    // One of the job's three frames has passed when the supervisor stops; the rest suffice only if
    // the job is still being stepped without it.
    RunFrames(3);
    EXPECT_TRUE(job->Completed()) << name;
    EXPECT_EQ(job->Status().Code, 404) << name;
  }
}

TEST_F(WaitingTest, AConditionInterruptsAfterTheFirstStep) {
  const auto job = Make<Job>(5);
  const Failable supervisor = WithInterruptOnAction(job, [] { return true; });
  Start(supervisor);
  // Start takes the first step at once, so the job has begun although no frame has run. The
  // condition already holds, but it has not yet cut the work short.
  EXPECT_TRUE(job->Started());
  EXPECT_TRUE(supervisor->Status().Succeeded());
  // Twice the frames the job needs, so a job that is not completed was abandoned and is not merely
  // slow.
  RunFrames(10);
  EXPECT_EQ(supervisor->Status().Code, CoreErrors::GENERIC_INTERRUPTION);
  EXPECT_FALSE(job->Completed());
}

TEST_F(WaitingTest, SlowWorkIsWarnedOfOnceAndStillAwaited) {
  RunToEnd(WarningAfter(Make<Wait>(1), 2, "quick"));
  EXPECT_NEAR(RealSecondsOf(WarningAfter(Make<Wait>(3), 1, "slow")), 3, 0.04);
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), ElementsAre("slow"));
}

TEST_F(WaitingTest, ProgressTrailsTheClockAndNeverReachesOne) {
  double now = 10;
  std::vector<float> reports;
  // Quarters are exact in binary, so the reports can be compared without a tolerance. The clock
  // passes 11, the end of the span, yet the last report is 0.75.
  const auto lerp = Make<InverseLerpOverTime>(1, [&] { return now; }, [&](float t) { reports.push_back(t); });
  while (lerp->MoveNext()) {
    now += 0.25;
  }
  EXPECT_THAT(reports, ElementsAre(0, 0, 0.25F, 0.5F, 0.75F));
}

TEST_F(WaitingTest, ParallelPartsStartStaggeredAndSurviveEachOthersFailure) {
  const std::vector jobs{Make<Job>(0, kThrows), Make<Job>(0), Make<Job>(0)};
  const auto parallel = Parallel(jobs, 0.09F);
  EXPECT_EQ(parallel->ToString(), "ExecuteParallel: Not yet executing.");
  RunFrames();
  RunToEnd(parallel);
  // Waits end on whole frames: at 60 frames a second 0.09 seconds would be 5.4 frames, so the next
  // part would start on the sixth.
  EXPECT_EQ(jobs[1]->endedInFrame - jobs[0]->endedInFrame, 6);
  EXPECT_EQ(jobs[2]->endedInFrame - jobs[1]->endedInFrame, 6);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("job failed")));
}

TEST_F(WaitingTest, SerialPartsRunInTheirOrderAndAFailureEndsTheRow) {
  std::vector<std::string> ran;
  const auto note = [&](std::string part) {
    // The part is copied because the action runs after this helper has returned; the list is
    // shared by reference so that all actions append to it.
    return Make<AtomicAction>([&ran, part] { ran.push_back(part); });
  };
  const auto slow = Make<Job>(2);
  RunToEnd(Serial({note("first"), slow, note("last")}));
  EXPECT_THAT(ran, ElementsAre("first", "last"));
  EXPECT_EQ(Time::FrameCount(), slow->endedInFrame)
      << "the last part runs in the step in which the slow one ends";

  ran.clear();
  const auto serial = Serial({note("before"), Make<Job>(1, kThrows), note("after")});
  RunToEnd(serial);
  EXPECT_TRUE(serial->Completed());
  EXPECT_THAT(ran, ElementsAre("before"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("job failed")));
}

TEST_F(WaitingTest, ThenParallelStartsAllPartsInTheStepInWhichTheFirstEnds) {
  const auto first = Make<Job>(2);
  const auto slow = Make<Job>(4);
  const auto quick = Make<Job>(0);
  RunToEnd(ThenParallel(first, {slow, quick}));
  // The quick job ends in the step that starts it, and the slow one four frames after its start,
  // so both results point to the frame in which the first ended.
  EXPECT_EQ(quick->endedInFrame, first->endedInFrame);
  EXPECT_EQ(slow->endedInFrame, first->endedInFrame + 4);
}

TEST_F(WaitingTest, RepeatLosesNoFrameBetweenRoundsAndSurvivesInstantOnes) {
  int frames = 2;
  const RoutineHandle repeating = Start(HigherOrder::Repeat([&] {
    ++steps;
    return Make<Job>(frames);
  }));
  RunFrames(6);
  // Rounds start at frames 0, 2, 4 and 6. One lost frame per round would leave only three.
  EXPECT_EQ(steps, 4);
  // The running round keeps its two frames; those after it end at once, and Repeat must still give
  // the frame back or this test would hang.
  frames = 0;
  RunFrames(3);
  EXPECT_TRUE(repeating.IsRunning());
  repeating.Stop();
}

TEST_F(WaitingTest, PausingHoldsBackAllButTheFirstStepOfATaskRun) {
  TaskRunner::SetPaused(true);
  const auto run = TaskRunner::RunRoutine(CountSteps(3, false));
  RunSeconds(1);
  EXPECT_EQ(steps, 1);
  TaskRunner::SetPaused(false);
  ASSERT_TRUE(RunUntil([&] { return run.IsDone(); }, 0.2));
  EXPECT_EQ(steps, 3);
  // The counter already stands at 3, so the first step ends this routine, and it is done before
  // any frame runs.
  EXPECT_TRUE(TaskRunner::RunRoutine(CountSteps(1, false)).IsDone());
}

TEST_F(WaitingTest, AFailedTaskRunIsLoggedOnce) {
  TaskRunner::Execute(CountSteps(3, true));
  RunSeconds(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("step failed")));
}

}  // namespace

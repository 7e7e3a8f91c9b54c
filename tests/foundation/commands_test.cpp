/*
 * Exercises commands, which are routines advanced by MoveNext, and what is built on them: a
 * registry, an executor, a queue and composites that branch on success or failure. A failure
 * travels as a status code, and an exception is turned into one by the composites. Most tests use
 * a Job, which waits for a number of frames and then succeeds, fails with a code or throws. The
 * registry and the logs serve as witnesses of what ran, when and under which name.
 */
#include "foundation/commands/command_queue.h"
#include "foundation/commands/command_registry.h"
#include "foundation/commands/command_util.h"
#include "foundation/commands/composites.h"
#include "foundation/commands/decorators.h"
#include "foundation/commands/interruption.h"
#include "foundation/commands/wait_commands.h"
#include "foundation/job.h"
#include "foundation/vocabulary.h"
#include "runtime/scene/scenes.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::commands;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using CommandsTest = RuntimeTest;

TEST_F(CommandsTest, ACommandRunsOnceAndIsCompletedEvenWhenItThrows) {
  const auto job = Make<Job>(1, kThrows);
  // Reading Current too early is an error, but two such reads log it only once.
  job->Current();
  job->Current();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Current was called before MoveNext!"));

  EXPECT_TRUE(job->MoveNext());
  EXPECT_THROW(job->MoveNext(), InvalidOperationException);
  // The exception still completes the command, so a further MoveNext does not run it again.
  EXPECT_TRUE(job->Completed());
  EXPECT_FALSE(job->MoveNext());

  const auto skipped = Make<Job>(0);
  // Completing a command before its first step keeps its body from ever starting.
  skipped->MarkCompleted();
  EXPECT_FALSE(skipped->MoveNext());
  EXPECT_FALSE(skipped->Started());
}

TEST_F(CommandsTest, TheRegistryListsLiveUnfinishedCommandsNewestFirst) {
  EXPECT_EQ(CommandExecutor::getPendingCommands(), "Pending Commands:Empty");
  const auto running = Make<Job>(5), finished = Make<Job>(0), older = Make<Job>(1), newer = Make<Job>(1);
  // Nobody holds this command, so it is gone at once; the registry lists it nowhere because it
  // does not keep commands alive.
  Make<Noop>();
  Start(running);
  Start(finished);

  // Pending means not yet started: the running and the finished job are both left out.
  EXPECT_THAT(CommandRegistry::GetPendingCommands(), ElementsAre(newer, older));
  EXPECT_EQ(CommandExecutor::getExecutingCommands(), "Running Commands:\n\nJob");
}

TEST_F(CommandsTest, ExecuteNeedsAnExecutorWhoseWorkOutlivesTheScene) {
  EXPECT_THAT([] { CommandUtil::Execute(Make<Noop>()); },
              ThrowsMessage<InvalidOperationException>("Could not find CommandExecutor"));

  SpawnService<CommandExecutor>();
  runtime::Scenes::Register("Next", [](SceneObject&) {});
  // The first job is begun in the old scene and needs frames that come only after the next one has
  // loaded.
  const auto before = Make<Job>(3), after = Make<Job>(1);
  CommandUtil::Execute(before);
  runtime::Scenes::LoadNow("Next");
  CommandUtil::Execute(after);
  RunFrames(3);
  EXPECT_TRUE(before->Completed() && after->Completed());
}

TEST_F(CommandsTest, AQueueStartsAtOnceRunsInOrderAndSurvivesAFailure) {
  auto& queue = SpawnService<CommandQueue>();
  const auto slow = Make<Job>(2), broken = Make<Job>(0, kThrows), last = Make<Job>(0);
  queue.Enqueue(slow);
  queue.Enqueue(broken);
  CommandUtil::Enqueue(last);
  // Enqueue itself takes the first step of a command when the queue is idle, with no frame in
  // between.
  EXPECT_TRUE(slow->Started());
  EXPECT_FALSE(broken->Started());
  EXPECT_TRUE(queue.Contains(slow) && queue.Contains(last));

  ASSERT_TRUE(RunUntil([&] { return !queue.Active(); }));
  // Neither a failure nor a change of command costs a frame: jobs without a wait end in the frame
  // in which the slow one does.
  EXPECT_EQ(broken->endedInFrame, slow->endedInFrame);
  EXPECT_EQ(last->endedInFrame, slow->endedInFrame);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("job failed")));
}

TEST_F(CommandsTest, WorkEnqueuedByAFirstStepWaitsBehindIt) {
  auto& queue = SpawnService<CommandQueue>();
  const auto outer = Make<Job>(2), inner = Make<Job>(2);
  // The first step runs inside the outer Enqueue call, so the inner Enqueue arrives while the
  // queue is still starting its command. The queue has to count as busy by then, or the inner job
  // would run alongside the outer one.
  CommandUtil::Enqueue(Then(Make<AtomicAction>([&] { queue.Enqueue(inner); }), outer));

  ASSERT_TRUE(RunUntil([&] { return !queue.Active(); }));
  EXPECT_GT(inner->endedInFrame, outer->endedInFrame);
}

class HeldQueue : public CommandQueue {
 public:
  bool held = false;

 protected:
  // The queue asks this before it takes the next command; the one already running is not affected.
  bool getIsDequeuePaused() const override { return held; }
};

TEST_F(CommandsTest, AHeldOrClearedQueueFinishesTheRunningCommandOnly) {
  auto& queue = SpawnService<HeldQueue>();
  // An idle queue's current command is null, but null must not be reported as contained.
  EXPECT_FALSE(queue.Contains(nullptr));
  const auto running = Make<Job>(2), held = Make<Job>(0);
  queue.Enqueue(running);
  queue.Enqueue(held);
  queue.held = true;
  ASSERT_TRUE(RunUntil([&] { return running->Completed(); }));
  RunFrames(3);
  EXPECT_FALSE(held->Started());
  EXPECT_FALSE(queue.Contains(running));
  // A held queue with work waiting still counts as active, so code that waits for it to become
  // idle goes on waiting.
  EXPECT_TRUE(queue.Contains(held) && queue.Active());

  // Letting go is enough to resume; no further Enqueue is needed.
  queue.held = false;
  ASSERT_TRUE(RunUntil([&] { return !queue.Active(); }));
  EXPECT_TRUE(held->Completed());
  EXPECT_EQ(queue.CurrentCommand(), nullptr);

  const auto first = Make<Job>(2), cleared = Make<Job>(0);
  queue.Enqueue(first);
  queue.Enqueue(cleared);
  queue.Clear();
  // The count covers waiting commands only, as the first job is still running here.
  EXPECT_EQ(queue.Count(), 0);
  ASSERT_TRUE(RunUntil([&] { return !queue.Active(); }));
  EXPECT_TRUE(first->Completed());
  EXPECT_FALSE(cleared->Started());
}

// Each case gives a composite and the status code it must end with, 0 being success. A branch
// counts towards the result only in forms that can carry a failure: wrapped as a plain Routine,
// bad(6) loses its code and the result is 0. A recovery passed as a finished command also ends in
// 0, while one made by a function that returns a Job passes its failure on, here 5 + 1 = 6. FAIL()
// marks branches that must not run at all.
TEST_F(CommandsTest, TheFormOfABranchDecidesTheResult) {
  const auto good = [] { return Make<Job>(1); };
  const auto bad = [](int code) { return Make<Job>(1, code); };
  const std::vector<std::tuple<std::string, Failable, int>> cases{
      {"failure skips then", ThenMaybe(bad(5), [] { FAIL(); }), 5},
      {"failable then", ThenMaybe(good(), bad(6)), 6},
      {"made failable then", ThenMaybe(good(), [&](Job&) { return bad(7); }), 7},
      {"plain then", ThenMaybe(good(), Routine(bad(6))), 0},
      {"success skips recovery", OrElse(good(), [] { FAIL(); }), 0},
      {"failable recovery", OrElse(bad(5), bad(6)), 0},
      {"made plain recovery", OrElse(bad(5), [&](const ErrorInfo&) -> Routine { return bad(6); }), 0},
      {"made failable recovery", OrElse(bad(5), [&](const ErrorInfo& error) { return bad(error.Code + 1); }),
       6},
      {"own failure first", AndValidate(bad(5), [] { return 8; }), 5},
      {"validation", AndValidate(good(), [] { return 8; }), 8},
      {"logged", ThenMaybeLog(bad(5), "done"), 5}};

  for (const auto& [name, command, code] : cases) {
    RunToEnd(command);
    EXPECT_EQ(command->Status(), code) << name;
  }
}

TEST_F(CommandsTest, AnExceptionOfTheFirstPartIsLoggedOnceAndBecomesItsFailure) {
  ErrorInfo seen;
  // The exception becomes code -1 in the inner composite, skips its success branch and reaches the
  // outer recovery. Passing through two composites must not log it twice.
  RunToEnd(OrElse(ThenMaybe(Make<Job>(1, kThrows), [] { FAIL(); }),
                  [&](const ErrorInfo& error) { seen = error; }));
  EXPECT_EQ(seen.ToString(), "[ErrorInfo: Code=-1, Exception=InvalidOperationException: job failed]");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("job failed")));
}

TEST_F(CommandsTest, AHandlerGetsTheFailureItselfAndAResultWaitsForItsBranch) {
  struct Keep : hfi::core::errorInfo::IHandleErrorInfo {
    void Handle(const ErrorInfo& error) override { handled.push_back(error); }
    std::vector<ErrorInfo> handled;
  };
  const auto keep = std::make_shared<Keep>();
  const Failable handled = OrHandleError(Make<Job>(0, 5), keep);
  RunToEnd(handled);
  // The second job succeeds, so the handler is not called for it and its list keeps a single
  // entry.
  RunToEnd(OrHandleError(Make<Job>(0), keep));
  EXPECT_THAT(keep->handled, ElementsAre(ErrorInfo(5)));
  // Once handled, the failure no longer shows in the composite's own status.
  EXPECT_TRUE(handled->Status().Succeeded());

  const Failable chain = ThenMaybe(Make<Job>(0), Validate(Make<Job>(3), [] { return 7; }));
  Start(chain);
  RunFrames();
  EXPECT_FALSE(chain->Completed());
  // Until the chain completes, its status reads as success, so a caller has to check Completed
  // before trusting it.
  EXPECT_TRUE(chain->Status().Succeeded()) << "the branch is still running";
  RunToEnd(chain);
  EXPECT_EQ(chain->Status(), ErrorInfo(7));
}

struct Holder : Command {
  Routine execute() override { co_yield Make<Wait>(5); }
};

TEST_F(CommandsTest, ReportsNameEachCommandWithWhatItHoldsOrAwaits) {
  const auto holder = Make<Holder>();
  // The first step makes the holder await its Wait; before that, there would be nothing to name
  // after "Holder".
  holder->MoveNext();
  const std::vector<std::pair<std::shared_ptr<Command>, std::string>> cases{
      {WithExceptionHandling(Make<Noop>()), "[ExceptionHandledCommand:Noop]"},
      {ThenMaybe(Make<Job>(1), [] {}), "FailableEither: [ExceptionHandledCommand:Job]"},
      {WithInterrupt(Make<Noop>()), "[Interruptable] Noop"},
      {Serial({Make<Noop>(), Make<Wait>(2)}), "ExecuteSerial: (Noop, Wait : 2)"},
      {holder, "Holder Wait : 5"}};
  for (const auto& [command, text] : cases) {
    EXPECT_EQ(command->ToString(), text);
  }

  SpawnService<CommandExecutor>().LogExecutions = true;
  SpawnService<CommandQueue>().Enqueue(Make<Job>(1));
  CommandUtil::Execute(Make<Noop>());
  // The queue's message ends in a full stop and the executor's does not. Each command is logged
  // once.
  EXPECT_THAT(log.Lines(), ElementsAre("Executing: Job.", "Executing: Noop"));
}

struct Outer {
  struct Inner {};
};

TEST_F(CommandsTest, DiagnosticTextsNameTheFunctionThatMadeTheWork) {
  EXPECT_EQ(::commands::util::CommandUtil::GetTypeTree(TypeOf<Outer::Inner>()), "Inner from Outer");
  EXPECT_EQ(::commands::util::CommandUtil::GetTypeTree(TypeOf<Outer>()), "Outer");

  // GoogleTest builds this class name from the suite and the test, so renaming either one changes
  // the expected text.
  const std::string here = "TestBody from CommandsTest_DiagnosticTextsNameTheFunctionThatMadeTheWork_Test";
  EXPECT_EQ(Make<AtomicAction>([] {})->ToString(), "AtomicAction: " + here);
  EXPECT_EQ(Make<AtomicAction>([](int) {}, 3)->ToString(), "AtomicAction: " + here);
  EXPECT_EQ(Make<Until>([] { return true; })->ToString(), "Until: " + here);

  std::vector<std::string> seen;
  const auto runningAction = [&] {
    // The action looks itself up while it runs, the only time at which it is among the running
    // commands.
    for (const auto& command : CommandRegistry::GetRunningCommands()) {
      if (command->ToString().starts_with("AtomicAction")) seen.push_back(command->ToString());
    }
  };
  // The composite wraps the plain function in an AtomicAction of its own, which must still be
  // named after this test and not after the composite.
  RunToEnd(Then(Make<Job>(0), runningAction));
  RunToEnd(OrElse(Make<Job>(0, 5), [&](const ErrorInfo&) { runningAction(); }));
  EXPECT_THAT(seen, ElementsAre("AtomicAction: " + here, "AtomicAction: " + here));
}

TEST_F(CommandsTest, AChainOfInstantPartsEndsInItsFirstStep) {
  std::vector<std::string> ran;
  // The predicate gets the finished first job, so its status is final when the branch is chosen.
  const auto failed = [](const Job& job) { return job.Status().Failed(); };
  const Routine chain = Then(
      Then(Make<Job>(0), failed, [&] { ran.push_back("skipped"); }),
      ThenEither(Make<Job>(0, 4), failed, [&] { ran.push_back("true"); }, [&] { ran.push_back("false"); }));

  // Building the chain runs nothing, although all its parts are instant.
  EXPECT_THAT(ran, IsEmpty());
  // One step carries both halves to the end: the first job succeeded, so its action is skipped,
  // and the second ended with 4, which picks the "true" branch.
  EXPECT_FALSE(chain.MoveNext());
  EXPECT_THAT(ran, ElementsAre("true"));
}

}  // namespace

/*
 * Checks that waits, asset requests and routines can be awaited from coroutines, and that a task
 * can be stepped as a command. An awaiter is wrapped in a task whose coroutine runs up to its
 * first suspension as soon as it is called. The fixture then runs frames until the task is done,
 * and the result or the exception is read from the task.
 */
#include <thread>

#include "engine/await/await_extensions.h"
#include "engine/await/task_command.h"
#include "foundation/commands/command_executor.h"
#include "support/runtime_test.h"

namespace hfi::core::await {
namespace {

using EnumeratorAwaitExtensions::GetAwaiter;
using runtime::Task;
using runtime::YieldedValue;

class AwaitTest : public RuntimeTest {
 protected:
  AwaitTest() { SpawnService<commands::CommandExecutor>(); }

  template <class T>
  int FramesUntilDone(const Task<T>& task) {
    const auto start = Time::FrameCount();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
    return static_cast<int>(Time::FrameCount() - start);
  }
};

// The awaiter is taken by value so that it lives in the coroutine frame; the callers pass
// temporaries, which would be gone when the coroutine resumes.
template <class Awaiter>
auto AsTask(Awaiter awaiter) -> Task<decltype(awaiter.GetResult())> {
  co_return co_await awaiter;
}

Routine Yielding(std::vector<Yield> steps) {
  for (const Yield& step : steps) {
    co_yield step;
  }
}

Routine FailingLater() {
  co_yield NextFrame();
  throw FormatException("late");
}

Task<bool> WaitThenTellThread() {
  co_await GetAwaiter(WaitForSecondsRealtime(0.5));
  co_return runtime::MainThread::IsCurrent();
}

TEST_F(AwaitTest, AWaitBegunOnAWorkerEndsOnTheMainThread) {
  Task<bool> task;
  // The join ends the worker before the task is read, so the assignment cannot race with the
  // checks.
  std::thread([&] { task = WaitThenTellThread(); }).join();
  EXPECT_GE(FramesUntilDone(task), 30);
  EXPECT_TRUE(task.Result());
}

TEST_F(AwaitTest, ARequestGivesItsAssetAndTakesAFrameEvenWhenDone) {
  const auto request = runtime::LoadAsync([] { return 7; });
  RunFrames();
  const auto task = AsTask(GetAwaiter(request));
  EXPECT_EQ(FramesUntilDone(task), 1);
  EXPECT_EQ(task.Result(), 7);
}

TEST_F(AwaitTest, ARoutineGivesItsLastValueOneFrameAfterItsEnd) {
  const auto empty = AsTask(GetAwaiter(Yielding({})));
  EXPECT_EQ(FramesUntilDone(empty), 1);
  EXPECT_FALSE(empty.Result().has_value());

  const auto typed = AsTask(GetAwaiter<int>(Yielding({YieldedValue{1}, YieldedValue{2}})));
  // One frame for each of the two yields and one after the end make three.
  EXPECT_EQ(FramesUntilDone(typed), 3);
  EXPECT_EQ(typed.Result(), 2);

  // At 60 frames a second the wait takes about 60 frames and a repeated one about 120, so 70 tells
  // them apart.
  EXPECT_LT(FramesUntilDone(AsTask(GetAwaiter(Yielding({WaitForSeconds(1)})))), 70)
      << "the wait was repeated";
}

TEST_F(AwaitTest, FailuresReachTheAwaitingCodeAndNotTheLog) {
  const auto failing = AsTask(GetAwaiter(FailingLater()));
  const auto mistyped = AsTask(GetAwaiter<std::string>(Yielding({YieldedValue{1}})));
  RunFrames(3);
  EXPECT_THROW(failing.Result(), FormatException);
  EXPECT_THROW(mistyped.Result(), InvalidCastException);
}

TEST_F(AwaitTest, TheLatestContinuationRunsAlsoWhenItComesAfterTheCompletion) {
  const SimpleEngineSafeAwaiterBase awaiter;
  std::string ran;
  awaiter.OnCompleted([&] { ran += "replaced "; });
  // An awaiter has room for one continuation: this one replaces the first. After the completion a
  // new one runs within the call.
  awaiter.OnCompleted([&] { ran += "in time "; });
  awaiter.Complete();
  awaiter.OnCompleted([&] { ran += "late"; });
  EXPECT_EQ(ran, "in time late");
}

TEST_F(AwaitTest, ATaskCommandKeepsTheResultOrThrowsTheFailure) {
  const auto ready = TaskExtensions::AsCommand(runtime::TaskFromResult(5));
  EXPECT_FALSE(ready->MoveNext());
  EXPECT_EQ(ready->Result(), 5);

  const runtime::TaskCompletionSource<int> source;
  const auto failing = TaskExtensions::AsCommand(source.GetTask());
  // MoveNext returns true while the task is pending. A failed task throws its exception wrapped in
  // an AggregateException and then counts as completed; a canceled one throws
  // TaskCanceledException.
  EXPECT_TRUE(failing->MoveNext());
  source.SetException(std::make_exception_ptr(FormatException("bad")));
  EXPECT_THROW(failing->MoveNext(), runtime::AggregateException);
  EXPECT_TRUE(failing->Completed());

  const runtime::TaskCompletionSource<int> canceled;
  canceled.SetCanceled();
  EXPECT_THROW(TaskExtensions::AsCommand(canceled.GetTask())->MoveNext(), runtime::TaskCanceledException);
}

}  // namespace
}  // namespace hfi::core::await

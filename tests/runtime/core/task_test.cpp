/*
 * Follows tasks from their source to those who wait for them: routines, continuations and
 * coroutines. An outcome comes from a TaskCompletionSource, a delay or background work, and
 * travels through co_await as a value, an exception or a cancellation. RunFrames and RunUntil let
 * the main thread take up what is waiting. The last test ends the runtime while work is still
 * pending.
 */
#include "runtime/core/task.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "runtime/core/main_thread.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

using TaskTest = RuntimeTest;

// Yielding the task suspends the routine until the task is done. The result is shared because the
// routine runs on after this call has returned.
Routine ReadWhenDone(Task<int> task, std::shared_ptr<int> result) {
  co_yield task;
  *result = task.Result();
}

// The second parameter is unused but lives in the coroutine's frame, so its use count tells
// whether the frame has been freed.
Task<int> Doubled(Task<int> input, std::shared_ptr<void> /*heldByTheFrame*/ = nullptr) {
  co_return 2 * co_await input;
}

struct Counter : Object {
  Task<> CountAfter(Task<> signal) {
    co_await signal;
    ++count;
  }
  int count = 0;
};

TEST_F(TaskTest, ARoutineWaitsForItAndOnlyTheFirstOutcomeCounts) {
  const TaskCompletionSource<int> source;
  const auto result = std::make_shared<int>();
  const RoutineHandle reader = Start(ReadWhenDone(source.GetTask(), result));
  RunFrames(3);
  EXPECT_TRUE(reader.IsRunning());
  // Asking too early throws instead of waiting, which on the main thread could block forever.
  EXPECT_THROW(source.GetTask().Result(), InvalidOperationException);

  EXPECT_TRUE(source.SetResult(4));
  EXPECT_FALSE(source.SetResult(5));
  EXPECT_FALSE(source.SetCanceled());
  RunFrames();
  EXPECT_EQ(*result, 4);
}

TEST_F(TaskTest, BackgroundWorkRunsElsewhereAndContinuesOnTheMainThread) {
  std::optional<std::pair<bool, bool>> onMain;
  // The first value tells where the work ran and the second where its continuation runs.
  RunInBackground(MainThread::IsCurrent).ContinueWith([&](const Task<bool>& work) {
    onMain.emplace(work.Result(), MainThread::IsCurrent());
  });
  ASSERT_TRUE(RunUntil([&] { return onMain.has_value(); }));
  EXPECT_EQ(onMain, std::pair(false, true));
}

TEST_F(TaskTest, AFailureTravelsThroughAwaitingCoroutines) {
  // The exception is thrown on a worker, leaves co_await inside Doubled, and ends up in the task
  // that Doubled returned.
  const Task<int> task = Doubled(RunInBackground([]() -> int { throw FormatException("bad"); }));
  ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), FormatException);
  // The input is already done, so the coroutine finishes within the call and no frame is needed.
  EXPECT_EQ(Doubled(TaskFromResult(21)).Result(), 42);
}

TEST_F(TaskTest, DelaysFollowRealTimeAndCanBeCanceled) {
  // Game time stands still, yet the delays must go on.
  Time::SetTimeScale(0);
  std::stop_source cancellation;
  const Task<> kept = Delay(1);
  const Task<> canceled = Delay(1, cancellation.get_token());
  // 0.9 seconds are too few for either delay; with the 0.2 further down the kept one passes its
  // second.
  RunSeconds(0.9);
  cancellation.request_stop();
  RunFrames();
  EXPECT_FALSE(kept.IsDone());
  EXPECT_THROW(canceled.Result(), TaskCanceledException);
  RunSeconds(0.2);
  EXPECT_EQ(kept.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, AMemberCoroutineIsCanceledWhenItsObjectHasDied) {
  const TaskCompletionSource<> signal;
  Counter survivor;
  survivor.CountAfter(signal.GetTask());
  // The counter is a temporary and dies at the end of this statement, while its coroutine still
  // waits for the signal.
  const Task<> orphan = std::make_unique<Counter>()->CountAfter(signal.GetTask());
  // Resumes both waiting coroutines. Going on in the second would write to a counter that no
  // longer exists, so it has to be canceled.
  signal.SetResult();
  EXPECT_EQ(survivor.count, 1);
  EXPECT_TRUE(orphan.IsCanceled());
}

TEST_F(TaskTest, EachWorkHasAThreadWhenItStartsAndADoneThreadTakesTheNext) {
  // Just one worker is kept ready, so the second piece of work must be given another thread.
  KeepWorkersReady(1);
  // Each needs the other to be running; one thread for both would keep them waiting out the deadline.
  std::atomic<int> running = 0;
  const auto meet = [&running] {
    ++running;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (running < 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    return std::pair(running >= 2, std::this_thread::get_id());
  };
  const auto first = RunInBackground(meet);
  const auto second = RunInBackground(meet);
  first.Wait();
  second.Wait();
  EXPECT_TRUE(first.Result().first && second.Result().first);
  // A task is done a moment before its thread is free again.
  while (IsBackgroundWorkRunning()) {
    std::this_thread::yield();
  }

  // Both threads are free by now, so one of them has to be used again; its identity proves it.
  const auto next = RunInBackground([] { return std::this_thread::get_id(); });
  next.Wait();
  EXPECT_TRUE(next.Result() == first.Result().second || next.Result() == second.Result().second);
}

TEST_F(TaskTest, TheEndOfTheRuntimeJoinsWorkersAndFreesWaitingCoroutines) {
  // Ends only on request, so the restart has to ask for the stop before it joins the thread.
  const Task<> worker = RunInBackground([](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      std::this_thread::yield();
    }
  });
  const auto held = std::make_shared<int>();
  // The source is gone after this line, so nobody can complete the inner task. Two nested frames
  // now hold the pointer, and the count of 1 below shows that both were freed.
  const Task<int> waiting = Doubled(Doubled(TaskCompletionSource<int>().GetTask(), held), held);

  Restart();
  EXPECT_EQ(worker.Status(), TaskStatus::Succeeded);
  EXPECT_TRUE(waiting.IsCanceled());
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace runtime

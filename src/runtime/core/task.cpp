#include "runtime/core/task.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <utility>

#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/main_thread.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"

namespace runtime {
namespace {

/// The coroutines that are waiting to be resumed. Owning them here, rather than in what they wait for, keeps
/// a coroutine and its awaiter from holding each other for ever.
class ParkedCoroutines {
 public:
  ~ParkedCoroutines() { destroyAll(); }

  std::uint64_t Park(std::coroutine_handle<> coroutine) {
    // Tickets are never used again, not even by a later runtime.
    static std::atomic<std::uint64_t> nextTicket = 0;
    const std::scoped_lock lock(mutex);
    return parked.emplace(nextTicket++, coroutine).first->first;
  }

  std::coroutine_handle<> Take(std::uint64_t ticket) {
    const std::scoped_lock lock(mutex);
    const auto node = parked.extract(ticket);
    return node ? node.mapped() : nullptr;
  }

 private:
  void destroyAll() {
    // All are taken first: destroying one cancels its task, which must not wake the others.
    for (const auto& [ticket, coroutine] : std::exchange(parked, {})) {
      coroutine.destroy();
    }
  }

  std::mutex mutex;
  std::map<std::uint64_t, std::coroutine_handle<>> parked;
};

class Timers {
 public:
  struct Timer {
    double due;
    std::stop_token cancellation;
    TaskCompletionSource<> source;
  };

  void Add(Timer timer) {
    const auto later = std::ranges::upper_bound(timers, timer.due, {}, &Timer::due);
    timers.insert(later, std::move(timer));
  }

 private:
  void finishDue() {
    const double now = Time::RealtimeSinceStartup();
    std::list<Timer> ended;
    for (auto next = timers.begin(); next != timers.end();) {
      const auto timer = next++;
      if (timer->due <= now || timer->cancellation.stop_requested()) {
        ended.splice(ended.end(), timers, timer);
      }
    }
    for (const Timer& timer : ended) {
      if (timer.cancellation.stop_requested()) {
        timer.source.SetCanceled();
      } else {
        timer.source.SetResult();
      }
    }
  }

  std::list<Timer> timers;
  Subscription eachFrame = FrameEvent(FramePhase::Poll).Subscribe([this] { finishDue(); });
};

}  // namespace

namespace detail {

TaskStatus TaskState::Status() const {
  const std::scoped_lock lock(mutex);
  return status;
}

std::exception_ptr TaskState::Error() const {
  const std::scoped_lock lock(mutex);
  return error;
}

void TaskState::Wait() const {
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return status != TaskStatus::Running; });
}

void TaskState::ThrowUnlessSucceeded() const {
  switch (Status()) {
    case TaskStatus::Running:
      throw InvalidOperationException("The task has not finished yet.");
    case TaskStatus::Faulted:
      std::rethrow_exception(Error());
    case TaskStatus::Canceled:
      throw TaskCanceledException();
    case TaskStatus::Succeeded:
      break;
  }
}

void TaskState::OnDone(std::function<void()> continuation) {
  {
    const std::scoped_lock lock(mutex);
    if (status == TaskStatus::Running) {
      continuations.push_back(std::move(continuation));
      return;
    }
  }
  dispatch(std::move(continuation));
}

bool TaskState::Finish(TaskStatus outcome, std::exception_ptr failure, const std::function<void()>& store) {
  // A continuation may drop the source through which this was called.
  const auto self = shared_from_this();
  std::unique_lock lock(mutex);
  if (status != TaskStatus::Running) return false;
  if (store) {
    store();
  }
  status = outcome;
  error = std::move(failure);
  auto waiting = std::exchange(continuations, {});
  lock.unlock();

  finished.notify_all();
  for (auto& continuation : waiting) {
    dispatch(std::move(continuation));
  }
  return true;
}

void TaskState::dispatch(std::function<void()> continuation) {
  MainThread::Run(
      [self = shared_from_this(), continuation = std::move(continuation)] { RunLogged(continuation); });
}

std::function<void()> ParkCoroutine(std::coroutine_handle<> coroutine, ObjectId owner) {
  return [ticket = Static<ParkedCoroutines>().Park(coroutine), owner] {
    auto* all = StaticIfMade<ParkedCoroutines>();
    const auto parked = all ? all->Take(ticket) : nullptr;
    if (!parked) return;
    if (owner && !FindObject(owner)) {
      parked.destroy();
    } else {
      parked.resume();
    }
  };
}

}  // namespace detail

Task<> CompletedTask() {
  const TaskCompletionSource<> source;
  source.SetResult();
  return source.GetTask();
}

Task<> Delay(double seconds, std::stop_token cancellation) {
  const Timers::Timer timer{Time::RealtimeSinceStartup() + seconds, std::move(cancellation), {}};
  MainThread::Run([timer] { Static<Timers>().Add(timer); });
  return timer.source.GetTask();
}

}  // namespace runtime

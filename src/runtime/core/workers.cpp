#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <thread>
#include <utility>

#include "runtime/core/frame.h"
#include "runtime/core/main_thread.h"
#include "runtime/core/statics.h"
#include "runtime/core/task.h"

namespace runtime {
namespace {

/// The threads of RunInBackground. A thread that has done its work waits for more, so that work seldom waits
/// for a thread to be started: starting one waits, among other things, while another thread loads a library.
class Workers {
 public:
  Workers() {
    MainThread::Run([this] { shutdown = FrameEvent(FramePhase::Shutdown).Subscribe([this] { joinAll(); }); });
  }
  ~Workers() { joinAll(); }

  void Start(std::function<void(std::stop_token)> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(work));
    // Each work waiting has a thread of its own: work may wait for other work.
    if (std::cmp_less_equal(queue.size(), idle)) {
      wake.notify_one();
    } else {
      startThread();
    }
  }

  void KeepReady(int count) {
    const std::scoped_lock lock(mutex);
    for (int started = idle; started < count; ++started) {
      startThread();
    }
  }

  bool AnyRunning() {
    const std::scoped_lock lock(mutex);
    return busy > 0 || !queue.empty();
  }

 private:
  /// More idle threads than this end.
  static constexpr int kMostIdle = 8;

  struct Worker {
    std::atomic<bool> finished = false;
    std::jthread thread;
  };

  void startThread() {
    std::erase_if(threads, [](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = threads.emplace_back();
    ++idle;
    worker.thread = std::jthread([this, &worker] {
      serve();
      worker.finished = true;
    });
  }

  /// Takes work until none is left once the runtime stops, or until enough other threads are idle.
  void serve() {
    const std::stop_token stop = stopping.get_token();
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, stop, [&] { return !queue.empty(); });
      if (queue.empty()) break;
      std::function<void(std::stop_token)> work = std::move(queue.front());
      queue.pop_front();
      --idle;
      ++busy;
      lock.unlock();
      std::exchange(work, nullptr)(stop);
      lock.lock();
      --busy;
      if (idle >= kMostIdle) return;
      ++idle;
    }
    --idle;
  }

  std::list<Worker> takeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(threads, {});
  }

  void joinAll() {
    stopping.request_stop();
    // Dropping a worker joins it, and until then it may start others.
    while (!takeAll().empty()) {
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::stop_source stopping;
  std::deque<std::function<void(std::stop_token)>> queue;
  /// Threads waiting for work, and those doing it.
  int idle = 0;
  int busy = 0;
  std::list<Worker> threads;
  Subscription shutdown;
};

}  // namespace

namespace detail {

void StartWorker(std::function<void(std::stop_token)> work) { Static<Workers>().Start(std::move(work)); }

}  // namespace detail

void KeepWorkersReady(int count) { Static<Workers>().KeepReady(count); }

bool IsBackgroundWorkRunning() {
  auto* workers = StaticIfMade<Workers>();
  return workers != nullptr && workers->AnyRunning();
}

}  // namespace runtime

/*
 * Holds work posted by any thread until RunPosted runs it. The thread that constructs the mailbox
 * is its owner until Claim names the calling thread instead.
 */
#include "runtime/core/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"

namespace runtime::MainThread {
namespace {

struct Mailbox {
  std::thread::id owner = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

}  // namespace

bool IsCurrent() { return Static<Mailbox>().owner == std::this_thread::get_id(); }

void Post(std::function<void()> work) {
  auto& mailbox = Static<Mailbox>();
  const std::scoped_lock lock(mailbox.mutex);
  mailbox.posted.push_back(std::move(work));
}

void Run(std::function<void()> work) {
  if (IsCurrent()) {
    work();
  } else {
    Post(std::move(work));
  }
}

void Claim() { Static<Mailbox>().owner = std::this_thread::get_id(); }

void RunPosted() {
  std::vector<std::function<void()>> due;
  {
    auto& mailbox = Static<Mailbox>();
    const std::scoped_lock lock(mailbox.mutex);
    // Taking the whole batch lets the work run without the lock, so it may post again; what it
    // posts waits for the next call.
    due.swap(mailbox.posted);
  }
  for (const auto& work : due) {
    RunLogged(work);
  }
}

}  // namespace runtime::MainThread

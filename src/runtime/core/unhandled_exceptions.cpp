/*
 * Holds weak references to listeners and passes them an exception, either from the terminate
 * handler or from a direct call to Report. The first use of the shared hook installs that handler,
 * and its destruction puts the previous one back.
 */
#include "runtime/core/unhandled_exceptions.h"

#include <mutex>
#include <utility>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"

namespace runtime::UnhandledExceptions {
namespace {

class Hook {
 public:
  ~Hook() { std::set_terminate(previous); }

  void Add(const std::shared_ptr<const Listener>& listener) {
    const std::scoped_lock lock(mutex);
    std::erase_if(listeners, [](const auto& each) { return each.expired(); });
    listeners.push_back(listener);
  }

  // A copy, so that listeners run without the lock held and may themselves call Listen.
  std::vector<std::weak_ptr<const Listener>> Snapshot() {
    const std::scoped_lock lock(mutex);
    return listeners;
  }

 private:
  static void onTerminate() {
    // Terminate can also be reached with no exception in flight; then there is nothing to report,
    // and the previous handler runs at once.
    if (const std::exception_ptr error = std::current_exception()) {
      Report(error);
    }
    Static<Hook>().previous();
  }

  std::terminate_handler previous = std::set_terminate(onTerminate);
  std::mutex mutex;
  std::vector<std::weak_ptr<const Listener>> listeners;
};

}  // namespace

ListenerToken Listen(Listener listener) {
  // The token is the sole lasting owner, so dropping it ends the listening.
  auto held = std::make_shared<const Listener>(std::move(listener));
  Static<Hook>().Add(held);
  return held;
}

void Report(const std::exception_ptr& error) {
  for (const auto& weak : Static<Hook>().Snapshot()) {
    if (const auto listener = weak.lock()) {
      RunLogged([&] { (*listener)(error); });
    }
  }
}

}  // namespace runtime::UnhandledExceptions

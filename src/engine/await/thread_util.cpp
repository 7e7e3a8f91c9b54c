/*
 * Switches the logging of uncaught exceptions on and off, keeping one listener token for each
 * added handler in a shared list under a mutex. Removing with no token left does nothing.
 */
#include "engine/await/thread_util.h"

#include <mutex>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/core/unhandled_exceptions.h"

namespace hfi::core::util::ThreadUtil {
namespace {

struct Subscriptions {
  std::mutex mutex;
  std::vector<runtime::UnhandledExceptions::ListenerToken> tokens;
};

}  // namespace

void AddUnhandledExceptionHandling() {
  auto& subscriptions = runtime::Static<Subscriptions>();
  const std::scoped_lock lock(subscriptions.mutex);
  subscriptions.tokens.push_back(runtime::UnhandledExceptions::Listen(LogUnhandledException));
}

void RemoveUnhandledExceptionHandling() {
  auto& subscriptions = runtime::Static<Subscriptions>();
  const std::scoped_lock lock(subscriptions.mutex);
  if (!subscriptions.tokens.empty()) {
    // Destroying the token ends its subscription. All of them listen with the same function, so it
    // does not matter which one goes.
    subscriptions.tokens.pop_back();
  }
}

void LogUnhandledException(const std::exception_ptr& error) {
  // An exception that does not derive from std::exception, such as a thrown int, is passed over.
  if (runtime::ExceptionAs<std::exception>(error)) {
    runtime::Log::Exception(error);
  }
}

}  // namespace hfi::core::util::ThreadUtil

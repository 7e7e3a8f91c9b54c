#pragma once

#include <exception>
#include <functional>
#include <memory>

/// The last word on an exception that no thread catches, before it ends the process.
namespace runtime::UnhandledExceptions {

using Listener = std::function<void(const std::exception_ptr&)>;
using ListenerToken = std::shared_ptr<const void>;

/// Calls `listener`, on the failing thread, for as long as the token is kept.
[[nodiscard]] ListenerToken Listen(Listener listener);

/// Tells the listeners. A thread that catches everything in order to end quietly may call it itself.
void Report(const std::exception_ptr& error);

}  // namespace runtime::UnhandledExceptions

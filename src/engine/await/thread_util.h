#pragma once

#include <exception>

/// For any thread.
namespace hfi::core::util::ThreadUtil {

/// From now on, logs the exceptions that no thread catches: once for each call that has not been removed.
void AddUnhandledExceptionHandling();
void RemoveUnhandledExceptionHandling();

void LogUnhandledException(const std::exception_ptr& error);

}  // namespace hfi::core::util::ThreadUtil

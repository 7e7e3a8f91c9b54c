#pragma once

#include <exception>
#include <optional>
#include <vector>

#include "runtime/core/aggregate_exception.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::util {

/// Something was used after it had been closed.
struct ObjectDisposedException : runtime::Exception {
  using Exception::Exception;
};

/// For any thread.
namespace ExceptionUtil {

/// The failure itself, then its cause, and so on. An aggregate's cause is the first failure that it carries.
std::vector<std::exception_ptr> ChainOfCauses(std::exception_ptr error);

/// The first T in the chain of causes, or null. The pointer lives as long as `error` does.
template <class T>
const T* GetInnerExceptionOfType(const std::exception_ptr& error) {
  for (const std::exception_ptr& link : ChainOfCauses(error)) {
    if (const T* match = runtime::ExceptionAs<T>(link)) return match;
  }
  return nullptr;
}

/// The low 16 bits of the failure's system error code, if it has one.
std::optional<int> GetHResultCode(const std::exception_ptr& error);
bool IsOutOfDiskError(const std::exception_ptr& error);

/// An interrupted socket call is a warning, and so is a missing network when `networkFailureAsWarning` is
/// set. The use of a closed connection is not logged; everything else is an error.
void LogNetworkException(const std::exception_ptr& error, bool networkFailureAsWarning);
/// One error entry that lists every carried failure with its causes.
void LogAggregateException(const runtime::AggregateException& aggregate);

}  // namespace ExceptionUtil
}  // namespace hfi::core::util

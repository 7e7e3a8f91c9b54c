/*
 * Builds an error value from an exception, preferring the exception's own code to the general one,
 * and formats it as text.
 */
#include "foundation/error_info.h"

#include <fmt/format.h>

#include "runtime/core/exceptions.h"

namespace hfi::core {

const ErrorInfo ErrorInfo::NONE;

ErrorInfo::ErrorInfo(std::exception_ptr exception) : Exception(std::move(exception)) {
  const auto* coded = runtime::ExceptionAs<IHasErrorCode>(Exception);
  // A code of 0 is kept as it is; the stored exception still marks the failure.
  Code = coded ? coded->ErrorCode() : CoreErrors::UNEXPECTED_EXCEPTION;
}

std::string ErrorInfo::ToString() const {
  if (!Exception) return fmt::format("[ErrorInfo: Code={}]", Code);
  return fmt::format("[ErrorInfo: Code={}, Exception={}]", Code, runtime::Describe(Exception));
}

}  // namespace hfi::core

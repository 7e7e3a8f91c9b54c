/*
 * Turns caught failures into log entries and answers questions about their codes. The chain of
 * causes is the common ground: ChainOfCauses flattens it, and GetInnerExceptionOfType and
 * LogAggregateException walk the result. LogNetworkException picks one outcome per failure: a
 * socket entry, an aggregate entry, a plain entry or none.
 */
#include "engine/app/exception_util.h"

#include "engine/app/socket_error.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/type_info.h"
#include "runtime/device/files.h"

namespace hfi::core::util::ExceptionUtil {
namespace {

using kestServer::SocketException;
using runtime::AggregateException;
using runtime::ExceptionAs;
using runtime::IOException;
using runtime::LogType;

std::string Headline(const std::exception& error) {
  return runtime::Format("{0}: {1}", runtime::TypeOf(error).ShortName(), error.what());
}

void LogSocketException(const SocketException& failure, bool networkFailureAsWarning) {
  namespace Errors = kestServer::SocketErrorExtensions;
  const auto code = failure.SocketErrorCode();
  // With TimedOut the level depends on the flag: a warning when it is set, an error when not.
  // Interrupted is a warning either way.
  const bool expected =
      Errors::IsInterruptError(code) || (networkFailureAsWarning && Errors::IsNetworkConnectionRelated(code));
  runtime::Log::Write(expected ? LogType::Warning : LogType::Error,
                      runtime::Format("{0}\nCode:{1}", Headline(failure), code));
}

}  // namespace

// A null error gives an empty chain. A link that is no runtime::Exception has no cause to ask for,
// so it is added as the last one.
std::vector<std::exception_ptr> ChainOfCauses(std::exception_ptr error) {
  std::vector<std::exception_ptr> chain;
  while (error) {
    chain.push_back(error);
    const auto* ours = ExceptionAs<runtime::Exception>(error);
    error = ours ? ours->Cause() : nullptr;
  }
  return chain;
}

// Looks at the failure itself and not at its causes.
std::optional<int> GetHResultCode(const std::exception_ptr& error) {
  const auto* failure = ExceptionAs<IOException>(error);
  if (!failure || failure->ErrorCode() == IOException::kUnspecified) return std::nullopt;
  // For example, 0x80070070 becomes 0x0070, which is 112.
  return failure->ErrorCode() & 0xFFFF;
}

bool IsOutOfDiskError(const std::exception_ptr& error) {
  const auto code = GetHResultCode(error);
  // An empty optional equals no number, so a failure without a code gives false.
  return code == IOException::kDiskFull || code == IOException::kHandleDiskFull;
}

void LogNetworkException(const std::exception_ptr& error, bool networkFailureAsWarning) {
  // The whole chain is searched before the outer type is looked at, so a socket failure wrapped in
  // an aggregate gets the socket entry and not the aggregate's list.
  if (const auto* socketFailure = GetInnerExceptionOfType<SocketException>(error)) {
    LogSocketException(*socketFailure, networkFailureAsWarning);
  } else if (const auto* aggregate = ExceptionAs<AggregateException>(error)) {
    if (!GetInnerExceptionOfType<ObjectDisposedException>(error)) {
      LogAggregateException(*aggregate);
    }
  } else if (!ExceptionAs<ObjectDisposedException>(error)) {
    runtime::Log::Exception(error);
  }
}

void LogAggregateException(const AggregateException& aggregate) {
  std::string text = Headline(aggregate);
  for (const std::exception_ptr& carried : aggregate.Failures()) {
    for (const std::exception_ptr& link : ChainOfCauses(carried)) {
      // What is thrown need not derive from std::exception, and then there is no what() for a
      // headline.
      const auto* standard = ExceptionAs<std::exception>(link);
      text += "\n\n" + (standard ? Headline(*standard) : runtime::Describe(link));
    }
  }
  runtime::Log::Error(text);
}

}  // namespace hfi::core::util::ExceptionUtil

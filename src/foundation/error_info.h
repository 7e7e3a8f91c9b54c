#pragma once

#include <exception>
#include <string>

namespace hfi::core {

/// The codes that the command framework reports. The other layers' are in error_codes.h.
namespace CoreErrors {
inline constexpr int NONE = 0;
inline constexpr int UNEXPECTED_EXCEPTION = -1;
inline constexpr int GENERIC_INTERRUPTION = -2;
inline constexpr int GENERIC_DISCONNECTED = -3;
}  // namespace CoreErrors

/// Implemented by an exception that knows a better code for itself than `UNEXPECTED_EXCEPTION`.
class IHasErrorCode {
 public:
  virtual ~IHasErrorCode() = default;
  virtual int ErrorCode() const = 0;
};

/// The result of work that can fail. Test it with `Succeeded` or `Failed`, never by its code alone: an
/// exception with code 0 is a failure.
struct ErrorInfo {
  static const ErrorInfo NONE;

  ErrorInfo() = default;
  ErrorInfo(int code) : Code(code) {}
  ErrorInfo(std::exception_ptr exception);
  ErrorInfo(int code, std::exception_ptr exception) : Code(code), Exception(std::move(exception)) {}

  bool Succeeded() const { return Code == CoreErrors::NONE && !Exception; }
  bool Failed() const { return !Succeeded(); }
  std::string ToString() const;

  /// Exceptions are compared by identity.
  bool operator==(const ErrorInfo&) const = default;

  int Code = CoreErrors::NONE;
  std::exception_ptr Exception;
};

namespace errorInfo {

/// Receives the failures that their owner does not handle itself.
class IHandleErrorInfo {
 public:
  virtual ~IHandleErrorInfo() = default;
  virtual void Handle(const ErrorInfo& error) = 0;
};

/// The handler for owners that were given none. Despite its name, it drops the failure.
class ErrorLogger : public IHandleErrorInfo {
 public:
  void Handle(const ErrorInfo&) override {}
};

}  // namespace errorInfo
}  // namespace hfi::core

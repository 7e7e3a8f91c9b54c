#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime {

/// The root of everything that the app throws. Misuse throws; expected failures are results.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::exception_ptr cause = nullptr)
      : std::runtime_error(message), cause(std::move(cause)) {}

  /// The failure that led to this one, if any.
  const std::exception_ptr& Cause() const { return cause; }

 private:
  std::exception_ptr cause;
};

/// The call is not allowed in the object's present state.
struct InvalidOperationException : Exception {
  using Exception::Exception;
};

struct ArgumentException : Exception {
  using Exception::Exception;
};

/// A required argument is absent: its text is the message and then "Parameter name: " and the parameter's
/// name, on a line of its own, unless no parameter is named.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string_view parameter,
                                 std::string_view message = "Value cannot be null.");

  const std::string& ParameterName() const { return parameter; }

 private:
  std::string parameter;
};

struct OutOfRangeException : ArgumentException {
  using ArgumentException::ArgumentException;
};

struct KeyNotFoundException : Exception {
  using Exception::Exception;
};

struct NotSupportedException : Exception {
  using Exception::Exception;
};

struct FormatException : Exception {
  using Exception::Exception;
};

struct InvalidCastException : Exception {
  using Exception::Exception;
};

/// An empty or dead reference was followed.
struct MissingReferenceException : Exception {
  using Exception::Exception;
};

/// The exception's own text, without its type.
std::string MessageOf(const std::exception_ptr& error);

/// "TypeName: message", followed by " ---> " and each cause in turn.
std::string Describe(const std::exception_ptr& error);

/// The held exception when it is a T, else null. The pointer lives as long as `error` does.
template <class T>
const T* ExceptionAs(const std::exception_ptr& error) {
  if (!error) return nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const T& match) {
    return &match;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace runtime

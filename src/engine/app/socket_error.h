#pragma once

#include <string>

#include "runtime/core/exceptions.h"

namespace hfi::core::kestServer {

/// Numbered as Windows sockets number them, on every platform.
enum class SocketError {
  Interrupted = 10004,
  WouldBlock = 10035,
  NotSocket = 10038,
  NetworkDown = 10050,
  NetworkUnreachable = 10051,
  ConnectionAborted = 10053,
  ConnectionReset = 10054,
  NotConnected = 10057,
  Shutdown = 10058,
  TimedOut = 10060,
  ConnectionRefused = 10061,
  HostDown = 10064,
  HostUnreachable = 10065,
  HostNotFound = 11001,
};

/// The name, or the number of an error without one.
std::string ToString(SocketError error);

class SocketException : public runtime::Exception {
 public:
  SocketException(SocketError error, const std::string& message) : Exception(message), error(error) {}

  SocketError SocketErrorCode() const { return error; }

 private:
  SocketError error;
};

namespace SocketErrorExtensions {

/// The network or the other side is not there.
bool IsNetworkConnectionRelated(SocketError error);
/// The call was broken off from this side.
bool IsInterruptError(SocketError error);

}  // namespace SocketErrorExtensions
}  // namespace hfi::core::kestServer

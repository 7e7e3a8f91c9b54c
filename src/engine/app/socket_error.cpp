#include "engine/app/socket_error.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace hfi::core::kestServer {

BOOST_DESCRIBE_ENUM(SocketError, Interrupted, WouldBlock, NotSocket, NetworkDown, NetworkUnreachable,
                    ConnectionAborted, ConnectionReset, NotConnected, Shutdown, TimedOut, ConnectionRefused,
                    HostDown, HostUnreachable, HostNotFound)

std::string ToString(SocketError error) {
  const char* name = boost::describe::enum_to_string(error, nullptr);
  return name != nullptr ? name : std::to_string(static_cast<int>(error));
}

bool SocketErrorExtensions::IsNetworkConnectionRelated(SocketError error) {
  switch (error) {
    case SocketError::NetworkDown:
    case SocketError::NotConnected:
    case SocketError::Shutdown:
    case SocketError::TimedOut:
    case SocketError::ConnectionRefused:
    case SocketError::HostDown:
    case SocketError::HostUnreachable:
    case SocketError::HostNotFound:
      return true;
    default:
      return false;
  }
}

bool SocketErrorExtensions::IsInterruptError(SocketError error) {
  return error == SocketError::Interrupted || error == SocketError::WouldBlock ||
         error == SocketError::NotSocket;
}

}  // namespace hfi::core::kestServer

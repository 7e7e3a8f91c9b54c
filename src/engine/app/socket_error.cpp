/*
 * Gives socket errors their names and sorts them into groups, by which LogNetworkException chooses
 * between a warning and an error.
 */
#include "engine/app/socket_error.h"

#include <boost/describe/enum.hpp>

#include "foundation/util/enum_util.h"

namespace hfi::core::kestServer {

// Supplies the names for ToString. A new enumerator has to be added here as well, or it is printed
// as a number.
BOOST_DESCRIBE_ENUM(SocketError, Interrupted, WouldBlock, NotSocket, NetworkDown, NetworkUnreachable,
                    ConnectionAborted, ConnectionReset, NotConnected, Shutdown, TimedOut, ConnectionRefused,
                    HostDown, HostUnreachable, HostNotFound)

std::string ToString(SocketError error) { return Utils::EnumUtil::NameOrNumber(error); }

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
    // Other errors, such as ConnectionReset, stay errors in the log even when network failures are
    // to be warnings.
    default:
      return false;
  }
}

// These become warnings whatever the caller's flag says.
bool SocketErrorExtensions::IsInterruptError(SocketError error) {
  return error == SocketError::Interrupted || error == SocketError::WouldBlock ||
         error == SocketError::NotSocket;
}

}  // namespace hfi::core::kestServer

#pragma once

#include <boost/describe/enum.hpp>

#include <chrono>
#include <exception>

#include "engine/app/socket_error.h"
#include "serialization/messages/authentication.h"
#include "serialization/records/kest_time.h"

namespace hfi::core::kestServer {

/// Why a session ended. Session providers also report numbers that have no name here.
enum class DisconnectReasons { UNKNOWN, Error, Logout, DuplicateLogin, Timeout, DataError, ReadNull };
BOOST_DESCRIBE_ENUM(DisconnectReasons, UNKNOWN, Error, Logout, DuplicateLogin, Timeout, DataError, ReadNull)

/// A server session whose own thread queues the incoming messages for the main thread to take.
class IAsyncKestSession {
 public:
  virtual ~IAsyncKestSession() = default;

  virtual StringMap Options() const = 0;
  virtual std::string Version() const = 0;
  virtual bool Active() const = 0;
  virtual std::optional<AuthenticationResult> Authentication() const = 0;
  virtual bool Reconnecting() const = 0;
  virtual int LatencyAverage() const = 0;
  virtual std::chrono::duration<double> GetElapsedSessionTime() const = 0;
  virtual KestTime ServerTimeNow() const = 0;

  /// These three tell why the session is no longer active.
  virtual DisconnectReasons DisconnectReason() const = 0;
  virtual SocketError SocketErrorCode() const = 0;
  virtual std::exception_ptr Exception() const = 0;

  virtual void Write(std::shared_ptr<WireObject> message) = 0;
  /// Both answer null when nothing is queued.
  virtual std::shared_ptr<NetworkMessageEvent> GetNextMessage() = 0;
  virtual std::shared_ptr<HFIEvent> TryDequeueSilentReconnectEvent() = 0;
  virtual void Close(DisconnectReasons reason) = 0;
};

}  // namespace hfi::core::kestServer

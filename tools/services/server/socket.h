#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/server/message.h"

namespace services {

/// The server's end of one WebSocket. The server keeps it alive while it is open and drops its
/// handlers when it closes, so they may hold the socket or any state of the connection.
class Socket {
 public:
  virtual ~Socket() = default;

  virtual const Request& OpeningRequest() const = 0;

  /// Queues one text frame; ignored once the socket is closing.
  virtual void Send(std::string text) = 0;
  /// Sends what is queued, then closes with the given status.
  virtual void Close(int code) = 0;
  /// Cuts the connection without a close frame.
  virtual void Drop() = 0;

  /// An exception from here is logged and the connection stays open.
  std::function<void(const std::string& text)> onMessage;
  /// Called once, with the client's close status, or 1006 when it gave none.
  std::function<void(int code)> onClose;
};

}  // namespace services

#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/core/event.h"

namespace runtime {

enum class WebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

/// The close statuses that callers tell apart.
namespace WebSocketClose {
inline constexpr int kNormal = 1000;
inline constexpr int kNoStatus = 1005;
/// The connection failed, or ended without a close frame.
inline constexpr int kAbnormal = 1006;
inline constexpr int kTooBig = 1009;
}  // namespace WebSocketClose

/// A client for "ws://" and, with a verified certificate, "wss://" addresses.
///
/// Events are raised on the main thread at the start of a frame, never from within a call, and their
/// listeners may destroy the socket. Every `Connect` leads to exactly one `OnClose`; a failure raises
/// `OnError` first. A socket that is destroyed closes normally, without events.
class WebSocket {
 public:
  static constexpr std::size_t kMaxMessageBytes = 8 << 20;

  explicit WebSocket(std::string url);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  const std::string& Url() const { return url; }
  /// `Closed` until the first `Connect`, and `Connecting` as soon as that returns.
  WebSocketState State() const;

  /// Throws `InvalidOperationException` unless the socket is closed.
  void Connect();
  /// Queues one text frame. Throws `InvalidOperationException` unless the socket is open.
  void Send(std::string text);
  /// Sends what is queued and closes. Does nothing when the socket is closing or closed.
  void Close(int code = WebSocketClose::kNormal);

  Event<> OnOpen;
  /// The payload of a text or binary message.
  Event<const std::string&> OnMessage;
  Event<const std::string&> OnError;
  Event<int> OnClose;

 private:
  std::string url;
  /// The network keeps the connection alive until it has closed.
  std::weak_ptr<class WebSocketConnection> connection;
};

}  // namespace runtime

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/json/wire_object.h"
#include "runtime/net/web_socket.h"

namespace platform::websocket {

/// The socket of the lobby and of live matches. It takes messages at any time, sends them in order once it is
/// open, and can replace a dead connection without its listeners noticing.
///
/// Main thread only. Events come at the start of a frame, never from within a call, and a listener may
/// reconnect, dispose of or destroy the socket. Frames that nobody listens to are dropped.
class HFIWebSocket {
 public:
  /// Does not connect.
  explicit HFIWebSocket(std::string url);
  HFIWebSocket(const HFIWebSocket&) = delete;
  HFIWebSocket& operator=(const HFIWebSocket&) = delete;

  const std::string& URL() const { return url; }

  /// These four throw InvalidOperationException after `Dispose`.
  void Connect();
  /// The old connection closes without a further event.
  void Reconnect();
  /// Sent as it is.
  void Write(std::string text);
  /// Sent as its JSON; a null is skipped.
  void Write(const std::shared_ptr<runtime::WireObject>& message);

  /// `Reconnect` may follow.
  void Close();
  /// Closes for good, and drops what has not been sent.
  void Dispose();

  runtime::WebSocketState ReadyState() const { return socket->State(); }
  /// True also while connecting and closing.
  bool IsConnected() const { return !disposed && ReadyState() != runtime::WebSocketState::Closed; }
  bool ReadyToPing() const { return !disposed && ReadyState() == runtime::WebSocketState::Open; }
  /// Sends nothing: the connection's state alone tells whether it is alive.
  bool Ping() const { return true; }

  runtime::Event<HFIWebSocket&> OnOpen;
  runtime::Event<HFIWebSocket&, const std::string&> OnError;
  runtime::Event<HFIWebSocket&, const std::string&> OnMessage;
  /// With the close status (`runtime::WebSocketClose`).
  runtime::Event<HFIWebSocket&, int> OnClose;

 private:
  void createConnection();
  void sendQueued();
  void requireUndisposed(const std::string& operation) const;

  std::string url;
  std::unique_ptr<runtime::WebSocket> socket;
  std::vector<runtime::Subscription> subscriptions;
  std::deque<std::string> sendQueue;
  bool disposed = false;
};

}  // namespace platform::websocket

#pragma once

#include <deque>
#include <memory>
#include <string>

#include "runtime/net/network.h"
#include "runtime/net/web_socket.h"

namespace runtime {

/// The life of one connection of a `WebSocket`, apart from the stream that carries it.
class WebSocketConnection : public std::enable_shared_from_this<WebSocketConnection> {
 public:
  /// Starts to connect. The connection owns itself until it has closed.
  static std::shared_ptr<WebSocketConnection> Open(WebSocket& owner);

  explicit WebSocketConnection(WebSocket& owner) : owner(&owner) {}
  virtual ~WebSocketConnection() = default;

  WebSocketState State() const { return state; }
  void Send(std::string text);
  void Close(int code);
  /// Raises no more events.
  void Disown() { owner = nullptr; }

 protected:
  /// `text` stays valid until `written`.
  virtual void write(const std::string& text) = 0;
  virtual void writeClose(int code) = 0;
  /// Ends the connection at once; whatever is pending fails.
  virtual void cut() = 0;

  void opened();
  void received(const std::string& payload);
  void written();
  void closed(int code);
  void failed(const std::string& reason, int code = WebSocketClose::kAbnormal);

 private:
  void writeNext();
  template <class... Arguments, class... Values>
  void raise(Event<Arguments...> WebSocket::* event, const Values&... values);

  WebSocket* owner;
  WebSocketState state = WebSocketState::Connecting;
  /// The front entry is being written.
  std::deque<std::string> outbox;
  int requestedCloseCode = WebSocketClose::kNormal;
  Network::TrafficToken handshake = Network::BeginTraffic();
};

}  // namespace runtime

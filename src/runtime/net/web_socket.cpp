/*
 * Splits a socket into the caller's handle and a connection that can outlive it. The handle checks
 * the state and forwards calls through a weak pointer. The connection sends its queue one message
 * at a time: the stream reports each finished write to `written`, which starts the next, and the
 * end to `closed` or `failed`.
 */
#include "runtime/net/web_socket.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/net/web_socket_connection.h"

namespace runtime {

WebSocket::WebSocket(std::string url) : url(std::move(url)) {}

WebSocket::~WebSocket() {
  if (const auto current = connection.lock()) {
    // Disowning comes first, so that nothing the close sets off reaches the destroyed socket.
    current->Disown();
    current->Close(WebSocketClose::kNormal);
  }
}

WebSocketState WebSocket::State() const {
  const auto current = connection.lock();
  return current ? current->State() : WebSocketState::Closed;
}

void WebSocket::Connect() {
  if (State() != WebSocketState::Closed) {
    throw InvalidOperationException("The WebSocket is already in use.");
  }
  // A listener of the old connection's error may be the caller; its close must not follow the new start.
  if (const auto previous = connection.lock()) {
    previous->Disown();
  }
  connection = WebSocketConnection::Open(*this);
}

void WebSocket::Send(std::string text) {
  if (State() != WebSocketState::Open) {
    throw InvalidOperationException("The WebSocket is not open.");
  }
  connection.lock()->Send(std::move(text));
}

void WebSocket::Close(int code) {
  if (const auto current = connection.lock()) {
    current->Close(code);
  }
}

template <class... Arguments, class... Values>
void WebSocketConnection::raise(Event<Arguments...> WebSocket::* event, const Values&... values) {
  // Checked for each event, because a listener may destroy the socket or reconnect, which disowns
  // this connection before the next event.
  if (owner == nullptr) return;
  RunLogged([&] { (owner->*event).Invoke(values...); });
}

void WebSocketConnection::Send(std::string text) {
  Network::NoteMessage();
  outbox.push_back(std::move(text));
  // With more than one entry a write is already under way, and `written` will get to this one.
  if (outbox.size() == 1) {
    writeNext();
  }
}

void WebSocketConnection::Close(int code) {
  if (state == WebSocketState::Closing || state == WebSocketState::Closed) return;
  const bool wasOpen = state == WebSocketState::Open;
  state = WebSocketState::Closing;
  requestedCloseCode = code;
  if (!wasOpen) {
    // There is no close frame to send before the upgrade is done. Cutting makes the pending step
    // fail, and `failed` then passes on to `closed`.
    cut();
  } else if (outbox.empty()) {
    // With messages still queued, `written` drains them first and then sends the close frame.
    writeNext();
  }
}

void WebSocketConnection::writeNext() {
  if (!outbox.empty()) {
    write(outbox.front());
  } else if (state == WebSocketState::Closing) {
    // A disowned connection has nobody waiting for its close, so it does not count as traffic.
    if (owner != nullptr) {
      handshake = Network::BeginTraffic();
    }
    writeClose(requestedCloseCode);
  }
}

void WebSocketConnection::opened() {
  state = WebSocketState::Open;
  handshake.reset();
  Network::NoteMessage();
  raise(&WebSocket::OnOpen);
}

void WebSocketConnection::received(const std::string& payload) {
  Network::NoteMessage();
  raise(&WebSocket::OnMessage, payload);
}

void WebSocketConnection::written() {
  // The entry is dropped only now because the stream reads from it until the write ends.
  outbox.pop_front();
  if (state != WebSocketState::Closed) {
    writeNext();
  }
}

void WebSocketConnection::closed(int code) {
  if (state == WebSocketState::Closed) return;
  // However the peer takes it, a close that was asked for here is reported as it was asked for.
  const int reported = state == WebSocketState::Closing ? requestedCloseCode : code;
  // The state changes before the event, so that a listener of `OnClose` may call `Connect` at
  // once.
  state = WebSocketState::Closed;
  handshake.reset();
  cut();
  raise(&WebSocket::OnClose, reported);
}

void WebSocketConnection::failed(const std::string& reason, int code) {
  if (state == WebSocketState::Closing || state == WebSocketState::Closed) return closed(code);
  state = WebSocketState::Closed;
  handshake.reset();
  cut();
  raise(&WebSocket::OnError, reason);
  raise(&WebSocket::OnClose, code);
}

}  // namespace runtime

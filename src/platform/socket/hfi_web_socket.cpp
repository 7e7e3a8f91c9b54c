/*
 * Wraps a runtime socket that can be replaced while the listeners stay registered here. Each new
 * connection has its events forwarded to this object's own, and outgoing texts wait in a queue
 * that outlives the connection.
 */
#include "platform/socket/hfi_web_socket.h"

#include "runtime/core/log.h"
#include "serialization/json/json.h"

namespace platform::websocket {

HFIWebSocket::HFIWebSocket(std::string url) : url(std::move(url)) { createConnection(); }

void HFIWebSocket::Connect() {
  requireUndisposed("Connect");
  if (!IsConnected()) {
    socket->Connect();
  }
}

void HFIWebSocket::Reconnect() {
  requireUndisposed("Reconnect");
  createConnection();
  socket->Connect();
}

void HFIWebSocket::Write(std::string text) {
  requireUndisposed("Write");
  // Even an open socket is served through the queue, so that no text overtakes an earlier one.
  sendQueue.push_back(std::move(text));
  sendQueued();
}

void HFIWebSocket::Write(const std::shared_ptr<runtime::WireObject>& message) {
  requireUndisposed("Write");
  if (!message) return;
  runtime::RunLogged([&] { Write(Tessel::json::JSON::ToJSON(message)); });
}

void HFIWebSocket::Close() { socket->Close(); }

void HFIWebSocket::Dispose() {
  disposed = true;
  sendQueue.clear();
  socket->Close();
}

void HFIWebSocket::createConnection() {
  // The old subscriptions go before the old socket does, so that its end raises no event here.
  subscriptions.clear();
  socket = std::make_unique<runtime::WebSocket>(url);
  subscriptions.push_back(socket->OnOpen.Subscribe([this] {
    // What was queued while connecting goes out before the listeners hear of the opening, so their
    // own writes follow it.
    sendQueued();
    OnOpen.Invoke(*this);
  }));
  subscriptions.push_back(socket->OnClose.Subscribe([this](int code) { OnClose.Invoke(*this, code); }));
  subscriptions.push_back(
      socket->OnError.Subscribe([this](const std::string& error) { OnError.Invoke(*this, error); }));
  subscriptions.push_back(
      socket->OnMessage.Subscribe([this](const std::string& frame) { OnMessage.Invoke(*this, frame); }));
}

void HFIWebSocket::sendQueued() {
  while (!sendQueue.empty() && ReadyToPing()) {
    socket->Send(std::move(sendQueue.front()));
    sendQueue.pop_front();
  }
}

void HFIWebSocket::requireUndisposed(const std::string& operation) const {
  if (disposed) {
    throw runtime::InvalidOperationException("HFIWebSocket." + operation + " called after dispose!");
  }
}

}  // namespace platform::websocket

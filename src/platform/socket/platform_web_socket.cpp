/*
 * Runs the platform connection as a state machine. Opening sends the authentication message, and
 * frames that can be read are queued on the dispatcher, whose routine calls the handlers later.
 * One of those handlers is this object's own and raises the state to Authenticated, so messages
 * that require authentication are refused until the dispatcher has delivered the service's answer.
 */
#include "platform/socket/platform_web_socket.h"

#include <boost/describe/enum_to_string.hpp>

#include "foundation/logging/debug.h"
#include "platform/messages/incoming.h"
#include "platform/messages/message_types.h"
#include "platform/messages/outgoing.h"
#include "platform/util/json_helper.h"

namespace hfi::core::platform::websocket {

namespace Debug = Logging::Debug;

PlatformWebSocket::PlatformWebSocket(std::string url, std::string client, bool logEnabled)
    : webSocket(std::make_unique<runtime::WebSocket>(std::move(url))),
      client(std::move(client)),
      logEnabled(logEnabled) {
  Debug::Log("PlatformWebSocket: url: '" + webSocket->Url() + "'");
  webSocket->OnOpen.AddListener(this, &PlatformWebSocket::handleOpen);
  webSocket->OnMessage.AddListener(this, &PlatformWebSocket::handleMessage);
  webSocket->OnClose.AddListener(this, &PlatformWebSocket::handleClose);
  dispatcher->AddHandler<incoming::Authenticated>(this, &PlatformWebSocket::handleAuthenticated);
}

void PlatformWebSocket::Connect(std::optional<authentication::PlatformToken> value) {
  token = std::move(value);
  if (state != SocketState::Disconnected) return;
  state = SocketState::Connecting;
  webSocket->Connect();
}

void PlatformWebSocket::Disconnect() {
  Debug::LogFormat("PlatformWebSocket.Disconnect State: {0}", boost::describe::enum_to_string(state, ""));
  if (state == SocketState::Disconnected || state == SocketState::Disposed) return;
  state = SocketState::Closing;
  webSocket->Close();
}

void PlatformWebSocket::Write(const OutgoingWebSocketMessage& message) {
  if (state == SocketState::Disconnected || state == SocketState::Closing) {
    Debug::LogError("Trying to send a message when the socket is disconnected!");
    return;
  }
  if (message.RequiresAuthentication() && state != SocketState::Authenticated) {
    Debug::LogError(
        "Trying to send a message that requires authentication before the user is authenticated!");
    return;
  }
  // A message that needs no authentication may be written while connecting. It waits here until
  // the socket opens.
  outgoingQueue.push_back(json::JsonHelper::SerializeApi(message));
  sendQueued();
}

void PlatformWebSocket::Dispose() {
  // The destructor comes here again after an explicit `Dispose`, when the dispatcher is already
  // null.
  if (state == SocketState::Disposed) return;
  state = SocketState::Disposed;
  // The socket goes first, because its handlers use the dispatcher, which is null from the next
  // line on.
  webSocket.reset();
  std::exchange(dispatcher, nullptr)->Dispose();
}

void PlatformWebSocket::handleOpen() {
  // Has to precede the write, since `sendQueued` holds everything back until the state says
  // connected.
  state = SocketState::Connected;
  Write(outgoing::Authenticate(client, token));
  dispatcher->QueueMessage(std::make_shared<SocketConnected>());
}

void PlatformWebSocket::handleAuthenticated() {
  // The connection may have ended while the message was queued.
  if (state == SocketState::Connected) {
    state = SocketState::Authenticated;
  }
}

void PlatformWebSocket::handleMessage(const std::string& frame) {
  try {
    // A null result is skipped, and an unreadable frame costs only itself: the connection goes on.
    if (auto message = PlatformMessageTypes::ReadFrame(frame)) {
      dispatcher->QueueMessage(std::move(message));
    }
  } catch (const runtime::JsonError& error) {
    if (logEnabled) {
      Debug::LogWarningFormat("PlatformWebSocket: dropped a frame: {0}", error.what());
    }
  }
}

void PlatformWebSocket::handleClose(int code) {
  state = SocketState::Disconnected;
  // Frames left over from this connection must not go out on the next one, where they would
  // precede its authentication.
  outgoingQueue.clear();
  dispatcher->QueueMessage(std::make_shared<SocketDisconnected>(code == runtime::WebSocketClose::kNormal));
}

void PlatformWebSocket::sendQueued() {
  if (!Connected() || webSocket->State() != runtime::WebSocketState::Open) return;
  // The queue is emptied before the first send, so the loop runs over a list that nothing else can
  // change.
  for (std::string& frame : std::exchange(outgoingQueue, {})) {
    webSocket->Send(std::move(frame));
  }
}

}  // namespace hfi::core::platform::websocket

#pragma once

#include <boost/describe/enum.hpp>

#include <optional>

#include "foundation/ids/platform_token.h"
#include "platform/socket/message_dispatcher.h"
#include "runtime/net/web_socket.h"

namespace hfi::core::platform::websocket {

/// The connection to the platform service. It presents the token as soon as it is open, and queues what
/// arrives on its dispatcher. It never reconnects by itself.
class PlatformWebSocket : public Object {
 public:
  enum class SocketState { Disconnected, Connecting, Connected, Authenticated, Closing, Disposed };
  BOOST_DESCRIBE_NESTED_ENUM(SocketState, Disconnected, Connecting, Connected, Authenticated, Closing,
                             Disposed)

  /// With `logEnabled`, frames that cannot be read are logged with the reason.
  PlatformWebSocket(std::string url, std::string client, bool logEnabled);
  ~PlatformWebSocket() override { Dispose(); }

  SocketState State() const { return state; }
  bool Connected() const { return state == SocketState::Connected || state == SocketState::Authenticated; }
  /// Null after `Dispose`.
  const std::shared_ptr<TypedMessageDispatcher>& Dispatcher() const { return dispatcher; }

  /// Unless the socket is disconnected, this only keeps the token for the next time it opens.
  void Connect(std::optional<authentication::PlatformToken> value);
  /// Closes normally.
  void Disconnect();
  /// A message that the state does not allow is logged and dropped.
  void Write(const OutgoingWebSocketMessage& message);
  /// Closes for good, without a `SocketDisconnected`.
  void Dispose();

 private:
  void handleOpen();
  void handleAuthenticated();
  void handleMessage(const std::string& frame);
  void handleClose(int code);
  void sendQueued();

  std::unique_ptr<runtime::WebSocket> webSocket;
  std::shared_ptr<TypedMessageDispatcher> dispatcher = std::make_shared<TypedMessageDispatcher>();
  std::vector<std::string> outgoingQueue;
  std::string client;
  std::optional<authentication::PlatformToken> token;
  bool logEnabled;
  SocketState state = SocketState::Disconnected;
};

}  // namespace hfi::core::platform::websocket

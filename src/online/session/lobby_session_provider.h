#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/socket/hfi_web_socket.h"
#include "serialization/session/session_provider.h"

namespace boardgames::chat {

/// The app's session, over a lobby socket of its own. It registers the player each time the socket opens and
/// lends the socket to the `LobbyChatProvider`. After a clean close it reconnects; a lost connection ends it,
/// and so does one that cannot be opened.
class LobbySessionProvider : public hfi::core::session::SessionProvider {
 public:
  /// Does nothing while there is a socket.
  void Initialize(const std::string& lobbyUrl);
  /// Replaces the socket, without a `Disconnected`.
  virtual void InitializeWithClient(const std::string& clientCode);

  /// From the moment that the registration is sent until the socket is disposed.
  bool Initialized() const override { return initialized; }
  void SetInitialized(bool value) override { initialized = value; }
  /// Whether a new socket has yet to open.
  bool Connecting() const { return *socket && !initialized; }

  void Write(std::shared_ptr<WireObject> message) override;
  void Logout() override;
  void Terminate(hfi::core::session::DisconnectReasons reason) override;

  /// Opens the session for `client` whenever the component is enabled.
  bool autoInitialize = false;
  std::string client;

 private:
  /// In seconds: how long a reconnect may go without a connection.
  static constexpr double connectTimeout = 90;
  /// Reconnects since the last connection.
  static constexpr int maxConnectAttempts = 1;
  /// In milliseconds: how often the watchdog pings.
  static constexpr int pingDelay = 3000;

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void handleOpen();
  void handleMessageFrame(const std::string& frame);
  void handleClose(int code);

  /// Reconnects a closed socket; false when the attempts are used up.
  bool keepConnected();
  void drainMessages();
  Routine sendPings();
  void attachChat();
  void detachChat();
  void disposeSocket();

  Transient<std::shared_ptr<::platform::websocket::HFIWebSocket>> socket;
  Transient<std::deque<std::shared_ptr<NetworkMessageEvent>>> messageQueue;
  /// In real seconds; set while a reconnect is pending.
  std::optional<double> reconnectStarted;
  int connectAttempts = 0;
  RoutineHandle watchdog;
  bool receivedDisconnect = false;
  bool initialized = false;
};

}  // namespace boardgames::chat

namespace ldg::chat {

/// The hub's session.
class LodgeLobbySessionProvider : public boardgames::chat::LobbySessionProvider {};

}  // namespace ldg::chat

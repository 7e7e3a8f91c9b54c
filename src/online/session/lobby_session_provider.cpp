/*
 * Runs a lobby session over one websocket, driven by the socket's events and by a check in each
 * `Update`. `Initialize` creates the socket, `handleOpen` registers the player and starts the
 * pings, and incoming frames wait in a queue until `Update` hands them on. `Update` also decides
 * whether a silent or closed connection is retried or given up. `Terminate` reports the end to
 * listeners and then calls `disposeSocket`, which puts the provider back to having no socket, so
 * that `Initialize` works again.
 */
#include "online/session/lobby_session_provider.h"

#include "content/analytics/analytics_manager.h"
#include "engine/app/client_version.h"
#include "engine/app/device_unique_identifier.h"
#include "engine/app/hfi_application.h"
#include "foundation/logging/debug.h"
#include "online/chat/lobby_chat_provider.h"
#include "platform/vocabulary.h"
#include "runtime/device/application.h"
#include "serialization/json/json.h"
#include "serialization/messages/lobby.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"

namespace boardgames::chat {

namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;
namespace responses = Networking::lobby::responses;
using amber::ChatProvider, amber::LobbyChatProvider;
using hfi::core::session::DisconnectReasons;
using ::platform::websocket::HFIWebSocket;

}  // namespace

void LobbySessionProvider::Initialize(const std::string& lobbyUrl) {
  if (*socket) return;
  *socket = std::make_shared<HFIWebSocket>(lobbyUrl);
  HFIWebSocket& created = **socket;
  created.OnOpen.AddListener(this, &LobbySessionProvider::handleOpen);
  created.OnClose.AddListener(this, [this](HFIWebSocket&, int code) { handleClose(code); });
  created.OnMessage.AddListener(
      this, [this](HFIWebSocket&, const std::string& frame) { handleMessageFrame(frame); });
  // Connecting comes last, when the listeners are in place, so that no event of the new socket can
  // be missed.
  created.Connect();
}

void LobbySessionProvider::InitializeWithClient(const std::string& clientCode) {
  // The old socket has to go first, since `Initialize` returns at once while there is one.
  disposeSocket();
  Initialize(Prefs().LobbyURL.Get() + clientCode);
}

void LobbySessionProvider::Write(std::shared_ptr<WireObject> message) {
  // This tests the registration, not the connection: `initialized` stays true while a closed
  // socket reconnects.
  if (!initialized) throw InvalidOperationException("Session not initialized.");
  (*socket)->Write(message);
}

void LobbySessionProvider::Logout() {
  using namespace qiv::analytics;
  const runtime::SystemInfo& system = runtime::Application::System();
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<BaseAnalyticsMessage>(
      "AccountLogout", JsonValue{{"occured", LocalTimestamp()},
                                 {"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
                                 {"device_type", runtime::ToString(system.Type())},
                                 {"client_platform", runtime::ToString(system.platform)},
                                 {"locale", ToString(TextLocalization::SystemLocale())}}));
  Terminate(DisconnectReasons::Logout);
}

void LobbySessionProvider::Terminate(DisconnectReasons reason) {
  // A session that could not be opened is as lost as one that dropped: whoever opens sessions again is told.
  if (initialized || Connecting()) {
    dispatch(GenerateDisconnect(reason, hfi::core::kestServer::SocketError::Interrupted, nullptr, 0, 0),
             Unhandled::Warn);
  }
  // Disposal follows the dispatch because it clears both conditions tested above. A second
  // `Terminate` after it therefore reports nothing.
  disposeSocket();
}

void LobbySessionProvider::OnEnable() {
  if (!initialized && autoInitialize) {
    Initialize(Prefs().LobbyURL.Get() + client);
  }
}

// The order matters. Without a network there is no point in a reconnect, so that check comes
// first. Messages that have arrived are handled before a failed ping ends the session.
void LobbySessionProvider::Update() {
  if (!*socket) return;
  if (!HFIApplication::NetworkAvailable()) {
    Terminate(DisconnectReasons::Error);
    return;
  }
  if (!keepConnected()) {
    Terminate(DisconnectReasons::Timeout);
    return;
  }
  drainMessages();
  // The flag is cleared as it is read; left set, it would stop the pings of the next socket and
  // end that session too.
  if (std::exchange(receivedDisconnect, false)) {
    Terminate(DisconnectReasons::Timeout);
  }
}

void LobbySessionProvider::OnDestroy() {
  SessionProvider::OnDestroy();
  disposeSocket();
}

// Runs after a reconnect as well, so the player is registered anew and the watchdog that
// `handleClose` stopped starts again.
void LobbySessionProvider::handleOpen() {
  watchdog = StartRoutine(sendPings());
  connectAttempts = 0;

  // The registration goes straight to the socket, as `Write` throws until `initialized` is set.
  // Setting it only afterwards keeps other messages from going out through `Write` ahead of the
  // registration.
  const auto registration = std::make_shared<Networking::lobby::RegisterLobbyUser>();
  registration->token = PlatformProvider::Token();
  registration->metadata = StringMap{{"clientVersion", ClientVersion::Version()},
                                     {"clientPlatform", runtime::ToText(HFIApplication::platform())}};
  (*socket)->Write(registration);
  initialized = true;
  attachChat();
}

// Frames are only queued here, so that handlers run from `Update`. A frame that yields no message
// is dropped.
void LobbySessionProvider::handleMessageFrame(const std::string& frame) {
  if (auto message = Tessel::json::JSON::Deserialize<NetworkMessageEvent>(frame)) {
    messageQueue->push_back(std::move(message));
  }
}

// Only an abnormal close ends the session here. After another code the socket stays, and the next
// `Update` tries to reconnect it.
void LobbySessionProvider::handleClose(int code) {
  watchdog.Stop();
  if (code == runtime::WebSocketClose::kAbnormal) {
    Terminate(DisconnectReasons::Error);
  }
}

bool LobbySessionProvider::keepConnected() {
  if ((*socket)->IsConnected()) {
    reconnectStarted.reset();
    connectAttempts = 0;
    return true;
  }
  const double now = Time::RealtimeSinceStartup();
  // Say the connection is found missing at second 100: one attempt is counted and `Reconnect` is
  // called. Up to second 190 this line keeps waiting; after that the single attempt is used up,
  // the result is false and `Update` ends the session with `Timeout`.
  if (reconnectStarted && now - *reconnectStarted <= connectTimeout) return true;
  if (connectAttempts >= maxConnectAttempts) return false;
  ++connectAttempts;
  reconnectStarted = now;
  (*socket)->Reconnect();
  return true;
}

void LobbySessionProvider::drainMessages() {
  // Both conditions are tested again before each message, so a handler that suspends the queue
  // leaves the rest for a later frame. The message is taken out before it is handled, so a handler
  // finds the queue without it.
  while (!QueueSuspended() && !messageQueue->empty()) {
    const std::shared_ptr<NetworkMessageEvent> message = std::move(messageQueue->front());
    messageQueue->pop_front();
    handleMessage(message, Unhandled::Ignore);
  }
}

// Pings once every 3 seconds. A failed ping only raises a flag for `Update`, because `Terminate`
// would stop this very routine by way of `disposeSocket`.
Routine LobbySessionProvider::sendPings() {
  while (*socket && (*socket)->ReadyToPing() && !receivedDisconnect) {
    if (!(*socket)->Ping()) {
      Logging::Debug::LogWarningFormat("Received disconnect in lobby when lobby state was {0}",
                                       (*socket)->ReadyState());
      receivedDisconnect = true;
    }
    co_yield WaitForSecondsRealtime(pingDelay / 1000.0);
  }
}

void LobbySessionProvider::attachChat() {
  const auto chat = Finder::TryFind<LobbyChatProvider>();
  if (!chat) return;
  chat->Init(*socket);
  // The socket may open more than once, so earlier listeners are removed first; otherwise a chat
  // message would be delivered twice after a reconnect.
  detachChat();
  ChatProvider* const listener = &*chat;
  AddListener<responses::LobbyChatMessages>(listener, &ChatProvider::ChatMessagesAdded);
  AddListener<responses::LobbyChatMessageAdded>(listener, &ChatProvider::LobbyChatMessageAdded);
}

void LobbySessionProvider::detachChat() {
  if (const auto chat = Finder::TryFind<LobbyChatProvider>()) {
    RemoveListeners(&*chat);
  }
}

void LobbySessionProvider::disposeSocket() {
  watchdog.Stop();
  // The member is emptied and the listeners are removed before `Dispose`, so that a close event it
  // causes cannot come back through `handleClose` and `Terminate`.
  if (const auto old = std::exchange(*socket, nullptr)) {
    old->OnOpen.RemoveListeners(this);
    old->OnClose.RemoveListeners(this);
    old->OnMessage.RemoveListeners(this);
    old->Dispose();
  }
  initialized = false;
  detachChat();
}

}  // namespace boardgames::chat

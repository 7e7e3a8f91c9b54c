// The lobby client's connection: opening, watching and closing it, and pumping its messages.

#include "engine/app/client_version.h"
#include "engine/app/hfi_application.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/frame/game_lobby.h"
#include "lobby/join/game_password_prompt_dialog.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "platform/socket/hfi_web_socket.h"
#include "platform/vocabulary.h"
#include "runtime/ui/canvas_group.h"
#include "serialization/json/json.h"
#include "shell/dialogs/dialog_services.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {
namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;
using namespace Networking::lobby;
using namespace Networking::lobby::responses;
using ::platform::websocket::HFIWebSocket;

/// The frames without a move between dialogs that a tick waits for.
constexpr int kFramesToShow = 2;

}  // namespace

bool RankedGameSelect::IsConnected() const { return socket && socket->IsConnected(); }

void RankedGameSelect::GetClientLobbyGames(const std::string& clientCode) {
  if (clientCode == client) return;
  client = clientCode;
  disposeSocket();
  initializeSocket();
  if (socket) {
    socket->Write(std::make_shared<GetLobbyGames>());
  }
}

void RankedGameSelect::initializeSocket() {
  if (client.empty()) return;
  socket = std::make_shared<HFIWebSocket>(Prefs().LobbyURL.Get() + client);
  socket->OnOpen.AddListener(this, &RankedGameSelect::handleOpen);
  socket->OnClose.AddListener(this, [this](HFIWebSocket&, int code) { handleClose(code); });
  socket->OnMessage.AddListener(this,
                                [this](HFIWebSocket&, const std::string& frame) { handleMessage(frame); });
  socket->Connect();
  // An open create dialog was handed the connection that this one replaces, which is closed for good.
  if (const auto create = Finder::TryFind<boardgames::menus::ConfigureGameDialog>();
      create && create->Visible()) {
    create->SetSocket(socket);
  }

  connectWait = StartRoutine(waitForConnect());
  std::exchange(pump, StartRoutine(parseMessageQueue())).Stop();
  awaitList();
}

void RankedGameSelect::disposeSocket() {
  if (!socket) return;
  socket->OnOpen.RemoveListeners(this);
  socket->OnClose.RemoveListeners(this);
  socket->OnMessage.RemoveListeners(this);
  std::exchange(socket, nullptr)->Dispose();

  // Nothing of this connection may reach the next one, which can be another player's.
  connectWait.Stop();
  pings.Stop();
  messageQueue.clear();
  receivedDisconnect = false;
}

void RankedGameSelect::handleOpen() {
  pings = StartRoutine(sendPings());
  connectAttempts = 0;

  const auto registration = std::make_shared<RegisterLobbyUser>();
  registration->token = PlatformProvider::Token();
  registration->metadata = StringMap{{"AccountLevel", std::to_string(accountLevel)},
                                     {"clientVersion", ClientVersion::Version()},
                                     {"clientPlatform", std::string(ToString(HFIApplication::platform()))}};
  socket->Write(registration);
}

void RankedGameSelect::handleClose(int code) {
  pings.Stop();
  if (code == runtime::WebSocketClose::kAbnormal) {
    receivedDisconnect = true;
  }
}

void RankedGameSelect::handleMessage(const std::string& frame) {
  if (auto message = Tessel::json::JSON::Deserialize<NetworkMessageEvent>(frame)) {
    messageQueue.push_back(std::move(message));
  }
}

Routine RankedGameSelect::waitForConnect() {
  ++connectAttempts;
  co_yield WaitWhile([this] { return socket && !socket->IsConnected(); }, connectTimeout);
}

Routine RankedGameSelect::sendPings() {
  while (socket && socket->ReadyToPing() && !receivedDisconnect) {
    co_yield WaitForSecondsRealtime(PING_DELAY / 1000.0);
    if (connectionActive && !(socket && socket->Ping())) {
      receivedDisconnect = true;
    }
  }
}

Routine RankedGameSelect::parseMessageQueue() {
  while (socket && keepConnection()) {
    if (!messageQueue.empty()) {
      const auto message = std::move(messageQueue.front());
      messageQueue.pop_front();
      runtime::RunLogged([&] { dispatch(*message); });
    }
    if (receivedDisconnect) {
      disposeAndShowConnectionError();
    }
    // A message may send the player from the top dialog to another. On a slow device a tick can fall into
    // such a move, when the dialog that is about to show would be missed and stay up; so the tick waits for
    // it. The wait is spelt out here, as a routine of its own would be made anew at every tick.
    const Ref<ClickShield> clickShield = Finder::FindOrThrow<ClickShield>();
    const double due = Time::Now() + parseWait;
    for (int calmFrames = kFramesToShow; Time::Now() < due || calmFrames < kFramesToShow;) {
      co_yield NextFrame();
      calmFrames = clickShield->shield->BlocksRaycasts() ? 0 : calmFrames + 1;
    }
  }
}

bool RankedGameSelect::keepConnection() {
  const bool isOnline = HFIApplication::NetworkAvailable();
  if (isOnline && (connectWait.IsRunning() || socket->IsConnected())) return true;
  if (!isOnline || connectAttempts >= maxConnectAttempts) {
    disposeAndShowConnectionError();
    return false;
  }

  socket->Reconnect();
  connectWait = StartRoutine(waitForConnect());
  if (const auto joinDialog = currentLobbyView.As<JoinDialog>(); joinDialog && !receivedDisconnect) {
    joinDialog->HandleReconnect();
  }
  return true;
}

void RankedGameSelect::disposeAndShowConnectionError() {
  disposeSocket();
  if (const auto joinDialog = currentLobbyView.As<JoinDialog>()) {
    joinDialog->HandleConnectionLost();
  }
  // A lobby that the player is not looking at loses its connection without a word, also when it was opened
  // before: opening it connects again, and tells the loss then if the server is still out of reach.
  if (!connectionActive || !isInFront()) return;
  showConnectionError();
  // The notice takes the place of the top dialog only, which may be a panel over the room, such as its chat:
  // the room, whose match has gone with the connection, closes too.
  if (const auto room = currentLobbyView.As<boardgames::menus::WaitingForPlayersDialog>();
      room && room->IsShown()) {
    room->Hide();
  }
}

bool RankedGameSelect::isInFront() const {
  if (IsShown() || (lobbyParent && lobbyParent->IsShown())) return true;
  if (const auto view = currentLobbyView.As<DialogRenderer>(); view && view->IsShown()) return true;
  const auto create = Finder::TryFind<boardgames::menus::ConfigureGameDialog>();
  return create && create->IsShown();
}

void RankedGameSelect::dispatch(const NetworkMessageEvent& message) {
  if (dynamic_cast<const LobbyUserRegistered*>(&message) != nullptr) {
    HandleGetLobbyGames();
  } else if (const auto* list = dynamic_cast<const LobbyGameList*>(&message)) {
    HandleLobbyGameList(list->games.value_or(Games()));
  } else if (const auto* fullList = dynamic_cast<const AllLobbyGameList*>(&message)) {
    HandleLobbyGameList(fullList->games.value_or(Games()));
  } else if (const auto* added = dynamic_cast<const LobbyGameAdded*>(&message); added && added->gameSession) {
    HandleLobbyGameAdded(*added);
  } else if (const auto* joined = dynamic_cast<const LobbyJoined*>(&message);
             joined && joined->gameSession && joined->account) {
    HandleLobbyJoined(*joined);
  } else if (const auto* left = dynamic_cast<const LobbyLeft*>(&message); left && left->account) {
    HandleLobbyLeft(*left);
  } else if (const auto* started = dynamic_cast<const LobbyGameStarted*>(&message);
             started && started->gameSession) {
    HandleLobbyGameStarted(*started);
  } else if (const auto* removed = dynamic_cast<const LobbyGameRemoved*>(&message)) {
    HandleLobbyGameRemoved(*removed);
  } else if (const auto* refusal = dynamic_cast<const LobbyJoinFailed*>(&message);
             refusal && currentLobbyView) {
    currentLobbyView->HandleLobbyJoinFailed(*refusal);
  }
}

}  // namespace qiv::src::menus

#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "lobby/client/game_lobby_view.h"
#include "online/games/lobby_hooks.h"

namespace runtime {
class ScrollView;
}
namespace amber::matchMaking::enums {
enum class QueueName;
}
namespace hfi::core::commands {
class InterruptableCommand;
}
namespace boardgames::menus {
class GamePasswordPromptDialog;
}
namespace boardgames::src::menus {
class GameLobby;
class OnlineGameMenuItem;
}  // namespace boardgames::src::menus

namespace qiv::src::menus {

/// The lobby client: the list of open matches, on a lobby connection of its own. It hands whatever concerns a
/// single game to the current lobby view, and needs a waiting room and a create-match dialog in its scene.
class RankedGameSelect : public DialogRenderer, public online::ILobbyClient {
 public:
  using Row = boardgames::src::menus::OnlineGameMenuItem;

  Routine Show() override;
  /// Closes the connection and empties the list; taking the screen down is left to its frame.
  void Hide() override;

  /// True also while connecting.
  bool IsConnected() const;
  /// Turns to the lobby of another client code.
  void GetClientLobbyGames(const std::string& clientCode);

  void JoinGame(const HFIPendingGameMetadata& game);
  virtual void CreateGame();
  virtual bool IsMatchJoinable(const HFIPendingGameMetadata& /*game*/) const { return true; }
  /// Whether the player sits in a listed casual game of their own making.
  virtual bool HasAlreadyPendingCasualGame() const;

  void JoinQueue(amber::matchMaking::enums::QueueName queue);
  /// Then goes back.
  void LeaveQueue(const std::string& queueName);

  void SetLobbyView(Ref<boardgames::IGameLobbyView> view) { currentLobbyView = std::move(view); }
  /// False when no view is current or the view does not take the message.
  bool ReceivedPBMTurnReady(const PBMTurnReady& message) override;
  bool ReceivedPBMMatchFound(const PBMMatchFound& message) override;

  /// These three give commands that have not been started.
  Failable ReconnectToLiveMatch(const HFIPlayerSession& session, const std::string& scenario) override;
  virtual Failable ReJoinOnlineMatch(const HFIGameSession& session, int retries, const std::string& scenario);
  Failable JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) override;

  /// Ends the lobby's address. Without one there is no connection.
  std::string client;
  Ref<SceneObject> gameEntryList;
  Ref<Row> gameEntryTemplate;
  Ref<runtime::ScrollView> scrollRect;
  /// A child of `gameEntryList`.
  Ref<SceneObject> noAvailableGames;
  /// The tabbed frame around this screen, if there is one.
  Ref<boardgames::src::menus::GameLobby> lobbyParent;
  /// Its "Visible" is set while a list is awaited.
  Ref<runtime::Animator> activeGamesSpinnerAnimator;
  /// Showing the screen again on an open connection asks for the list anew.
  bool resetSocketOnShow = false;

 protected:
  using Games = std::vector<HFIPendingGameMetadata>;
  using JoinDialog = boardgames::menus::GamePasswordPromptDialog;

  virtual void HandleGetLobbyGames();
  /// Keeps the rows of games that the list lacks.
  virtual void HandleLobbyGameList(const Games& games);
  virtual void HandleLobbyGameAdded(const LobbyGameAdded& message);
  virtual void HandleLobbyGameRemoved(const LobbyGameRemoved& message);
  /// Launches a match that the player sits in.
  virtual void HandleLobbyGameStarted(const LobbyGameStarted& message);
  virtual bool isGameValidForLobby(const HFIPendingGameMetadata& /*game*/) const { return true; }
  /// Called whenever rows have come, gone or come back.
  virtual void updateListDisplay();

  /// Whether a game without a password is joined through the join dialog too.
  virtual bool goDirectlyToPasswordDialog(const HFIPendingGameMetadata& /*game*/) const { return false; }
  virtual JoinDialog& initializePasswordDialog(const HFIPendingGameMetadata& game);
  virtual void showConnectionError();
  void reactToBackKey() override;
  /// From the top dialog to the error dialog, which is given back.
  DialogRenderer& gotoConnectionError();

  void initializeSocket();
  void disposeSocket();
  Ref<Row> rowOf(const std::optional<GameID>& game) const;
  void clearCachedLobbies() { gameDict.clear(); }
  void destroyRows();
  /// Shows the list spinner until a list has come or the socket has gone.
  void awaitList();
  /// Needs a socket.
  void requestListAgain();

  lobby::SocketPtr socket;
  /// The join that waits for the join dialog's answer.
  std::shared_ptr<hfi::core::commands::InterruptableCommand> waitForPassInterruptable;
  std::unordered_map<GameID, Ref<Row>> gameDict;

 private:
  /// In seconds.
  static constexpr double connectTimeout = 90;
  static constexpr int maxConnectAttempts = 1;
  /// In milliseconds: how often the connection is looked at.
  static constexpr int PING_DELAY = 3000;
  /// In seconds: the pump's interval, which handles one message.
  static constexpr double parseWait = 0.25;

  void OnDisable() override { disposeSocket(); }

  void handleOpen();
  void handleClose(int code);
  void handleMessage(const std::string& frame);
  Routine waitForConnect();
  Routine sendPings();
  Routine parseMessageQueue();
  /// False when the connection has been given up.
  bool keepConnection();
  void disposeAndShowConnectionError();
  /// Whether the player sees the lobby, or one of the dialogs that use its connection.
  bool isInFront() const;
  void dispatch(const NetworkMessageEvent& message);

  void scrollToStart();
  Routine setNoAvailableGames();
  /// Logs an error instead when nobody sits in the game.
  Ref<Row> addRow(const HFIPendingGameMetadata& game, std::string_view source);
  void HandleLobbyJoined(const LobbyJoined& message);
  void HandleLobbyLeft(const LobbyLeft& message);

  Routine JoinPasswordGame(HFIPendingGameMetadata game);
  void enterWaitingRoom(const HFIPendingGameMetadata& game);

  Ref<boardgames::IGameLobbyView> currentLobbyView;
  std::deque<std::shared_ptr<NetworkMessageEvent>> messageQueue;
  RoutineHandle connectWait;
  RoutineHandle pings;
  RoutineHandle pump;
  RoutineHandle listWait;
  int connectAttempts = 0;
  int accountLevel = 1;
  bool connectionActive = false;
  bool receivedDisconnect = false;
  bool gameListInitialized = false;
};

}  // namespace qiv::src::menus

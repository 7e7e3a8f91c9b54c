#pragma once

#include "content/web/web_request_command.h"
#include "online/games/match_hooks.h"
#include "storage/saves/save_meta_data.h"

namespace online {

/// A GET of `query`, such as "getgames?client=ldg", from the game service, with the player's token.
std::shared_ptr<hfi::core::networking::commands::HfiWebRequestCommand> GameServiceRequest(
    const std::string& query);

}  // namespace online

namespace qiv::src::matchMaking::messages {
struct ResignedFromGame;

/// Reports a resignation when it concerns the match on screen.
class ResignedFromGameCommand : public Command {
 public:
  explicit ResignedFromGameCommand(const ResignedFromGame& message);

  static std::shared_ptr<Command> FromMessage(const ResignedFromGame& message) {
    return Make<ResignedFromGameCommand>(message);
  }

 private:
  Routine execute() override;

  std::optional<GameID> gameID;
  int eloChange;
  int newEloRating;
};

}  // namespace qiv::src::matchMaking::messages

namespace qiv::src::matchMaking::commands {

/// Lists the account's active games. Offline, or without a game service, there are none.
class GetReconnectableGames : public FailableCommand {
 public:
  explicit GetReconnectableGames(std::string client) : client(std::move(client)) {}

  /// Set exactly when the command has succeeded.
  std::optional<std::vector<saves::SaveMetaData>> Games;

 private:
  Routine execute() override;

  std::string client;
};

/// Fetches the session of a game whose turn is to be played, and has the match model rejoin it.
class PlayAsyncTurnCommand : public FailableCommand {
 public:
  /// An empty client stands for this app.
  PlayAsyncTurnCommand(GameID gameID, std::string client, int retries);

  std::string Client;
  std::optional<online::HFIGameSession> GameSession;

 private:
  Routine execute() override;

  GameID gameID;
  int retries;
};

/// Has the lobby reconnect to the player's live match, if the game service knows of one.
class CheckForReconnectableLiveGameCommand : public Command {
 public:
  CheckForReconnectableLiveGameCommand(std::string gameUrl, std::string platformToken, std::string client)
      : gameUrl(std::move(gameUrl)), platformToken(std::move(platformToken)), client(std::move(client)) {}

 private:
  Routine execute() override;

  std::string gameUrl;
  std::string platformToken;
  std::string client;
};

}  // namespace qiv::src::matchMaking::commands

namespace qiv::src::matchMaking {

/// Starts a game with some friends and AI players, and has the lobby join it. The status is that of the
/// start: once the game exists it can be continued later, whatever becomes of the join.
class RequestFriendMatch : public FailableCommand {
 public:
  RequestFriendMatch(std::vector<AccountID> againstAccounts, std::vector<std::string> names, int aiCount,
                     int aiLevel, std::string client);

  std::string Client;

 private:
  Routine execute() override;
  std::string query() const;
  Routine HandleStartFriendGameResponse(std::string body);

  std::vector<AccountID> againstAccounts;
  std::vector<std::string> accountNames;
  int aiCount;
  int aiLevel;
};

}  // namespace qiv::src::matchMaking

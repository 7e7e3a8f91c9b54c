#pragma once

#include "lobby/vocabulary.h"

namespace ldg::ui::match {

/// Hands a match to its title's own app by opening that app's URL scheme, and returns the hub to the lobby.
/// It fails for a title that has no scheme; whether an app answers cannot be known.
class LaunchOnlineGameCommand : public FailableCommand {
 public:
  LaunchOnlineGameCommand(HFIGameSession gameSession, bool isRejoin)
      : gameSession(std::move(gameSession)), rejoin(isRejoin) {}
  /// Only starts the title's app.
  explicit LaunchOnlineGameCommand(std::string uri) : uri(std::move(uri)) {}

 private:
  Routine execute() override;
  /// It holds the player's token: never log it.
  std::string payloadQuery() const;

  std::optional<HFIGameSession> gameSession;
  std::string uri;
  bool rejoin = false;
};

/// Fetches the session of one of the player's asynchronous games, and launches it as a rejoin.
class LodgePlayAsyncTurnCommand : public FailableCommand {
 public:
  /// An empty client code means the app's own. It makes one attempt, whatever `retry` says.
  LodgePlayAsyncTurnCommand(GameID gameID, std::string client, int retry);

  std::optional<HFIGameSession> GameSession;
  std::string Client;

 private:
  Routine execute() override;

  GameID gameID;
};

}  // namespace ldg::ui::match

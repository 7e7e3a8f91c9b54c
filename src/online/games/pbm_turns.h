#pragma once

#include "foundation/vocabulary.h"
#include "online/games/game_records.h"
#include "serialization/messages/matchmaking.h"
#include "storage/saves/match_init_data.h"

namespace qiv::src::matchMaking::commands {

/// Plays the local turn of a play-by-mail match in the match scene: fetches the whole game from the game
/// service, changes to the scene that the game names and hands its start parameters to the scene's offline
/// match provider. It does nothing without a match model, and while another match is being entered, a scene
/// loads, or this very game is on screen. Start it with `CommandUtil::Execute`, as it changes the scene.
class PlayPBMTurnCommand : public Command {
 public:
  explicit PlayPBMTurnCommand(GameID gameID) : gameID(gameID) {}
  /// The game of a save file.
  explicit PlayPBMTurnCommand(const saves::SaveData& data);
  explicit PlayPBMTurnCommand(const Tessel::messages::PBMTurnReady& pbmTurn);

  /// Whether the match model holds this command's game.
  bool GameIDMatchesCurrentGame() const;

  /// What the game service knows of the game; empty until it has been fetched, and when that failed.
  const std::optional<messages::ActiveGameState>& ActiveGameState() const { return activeGameState; }

 private:
  Routine execute() override;
  Routine fetchGameState();
  /// Lets the player back to where he was.
  Routine giveUp();
  std::string sceneName() const;
  saves::MatchInitData initData() const;

  GameID gameID;
  /// Kept as it was given, but unread: the game service has the newer state.
  std::optional<saves::SaveData> gameData;
  std::optional<messages::ActiveGameState> activeGameState;
};

}  // namespace qiv::src::matchMaking::commands

namespace qiv::src::matchMaking::messages {

/// At the end of the local turn of the game on screen, asks the session for its next turn. In any case it
/// draws the eye to the button that leads to the next game.
class PBMTurnFinishedCommand : public Command {
 public:
  explicit PBMTurnFinishedCommand(const PBMTurnFinished& message) : gameID(message.gameID) {}

  static std::shared_ptr<Command> FromMessage(const PBMTurnFinished& message) {
    return Make<PBMTurnFinishedCommand>(message);
  }

 private:
  Routine execute() override;

  std::optional<GameID> gameID;
};

}  // namespace qiv::src::matchMaking::messages

#pragma once

#include "foundation/vocabulary.h"
#include "online/games/player_list.h"
#include "storage/saves/save_meta_data.h"

namespace runtime {
class Animator;
}

namespace Tessel::messages {
struct PBMTurnReady;
}

namespace qiv::src::menus {

/// The owner of a list of active games, which knows how to get into one.
class IContinueGameMenu {
 public:
  virtual ~IContinueGameMenu() = default;

  virtual void ReconnectTo(const GameID& gameID) = 0;
  virtual void ReconnectTo(const saves::SaveMetaData& game, const std::string& client) = 0;
  /// The turn that a notification announced.
  virtual void PlayPBMTurn(const Tessel::messages::PBMTurnReady& turn) = 0;
};

class ContinueGameMenuItem;
using ContinueGameItemEvent = Event<ContinueGameMenuItem&>;

/// Shows one active game, and lets the player continue it or resign.
class ContinueGameMenuItem : public Component {
 public:
  /// The values of the animator's "GameStatus".
  enum GameStatus { MyTurn = 0, Waiting = 1, Over = 2 };

  /// Without a record, only the client and the owner change.
  virtual void Configure(const std::optional<saves::SaveMetaData>& data, const std::string& gameClient,
                         Ref<IContinueGameMenu> owner);
  int GetGameStatus() const;
  bool IsGameOver() const { return !SaveMetaData.activePlayer; }

  void StartGame();
  /// Resigns; for a game that is not over it asks first.
  void DismissGame() { StartRoutine(dismissGame()); }
  void DismissComplete() { OnDismiss.Invoke(*this); }

  /// Gets the int "GameStatus", the bool "Disabled" and the trigger "GameClose". May be missing.
  Ref<runtime::Animator> animator;
  Ref<amber::PlayerListRenderer> playerListRenderer;
  /// Its float "Progress" runs from 0 to 1 in the three days after a move. May be missing, and then so may
  /// `timerLabel`, which names who is to move, and `timeLeft`, which says how long the move may still take.
  Ref<runtime::Animator> timerProgress;
  Ref<runtime::Label> timerLabel;
  Ref<runtime::Label> timeLeft;
  /// May be missing.
  Ref<runtime::Label> title;
  Event<> onReconnect;
  ContinueGameItemEvent OnDismiss;

  std::optional<GameID> gameID;
  saves::SaveMetaData SaveMetaData;

 protected:
  virtual void setHumanPlayerName(amber::PlayerListData& row, const std::string& username);
  virtual void showGameResults() {}

  std::optional<AccountID> myAccountID;
  std::string client;
  Ref<IContinueGameMenu> parent;

 private:
  void showTimer();
  amber::PlayerListData rowFor(const Tessel::messages::AccountIDUsernameMetadata& player);
  Routine dismissGame();
};

}  // namespace qiv::src::menus

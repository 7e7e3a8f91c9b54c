#pragma once

#include "lobby/client/game_lobby_view.h"

namespace boardgames {

/// Keeps a lobby view's game and socket, and leads back to the lobby when that game cannot be had.
class BaseGameLobbyView : public DialogRenderer, public IGameLobbyView {
 public:
  void Init(const HFIPendingGameMetadata& game, lobby::SocketPtr socket) override;
  /// Never skips on return.
  void TryGoto(bool skipOnReturn) override;

  void HandleJoinFailure() override;
  void HandleLobbyJoinFailed(const LobbyJoinFailed& message) override;
  bool ReceivedPBMTurnReady(const PBMTurnReady& message) override;
  bool ReceivedPBMMatchFound(const PBMMatchFound& message) override;
  bool HandleLobbyGameStarted(const LobbyGameStarted& /*message*/) override { return false; }
  void HandleLobbyGameRemoved(const LobbyGameRemoved& message) override;
  void HandleLobbyJoined(const LobbyJoined& /*message*/) override {}
  void HandleLobbyLeft(const LobbyLeft& /*message*/) override {}

  bool IsVisible() const override { return Visible(); }
  bool isGameEmpty() const override;
  /// Missing until `Init` has been given one.
  const std::optional<HFIPendingGameMetadata>& PendingGame() const { return GameMetadata; }

  /// The client code for asynchronous turns.
  std::string client;

 protected:
  BaseGameLobbyView() = default;

  /// Whether this is the view's game.
  bool holds(const std::optional<GameID>& game) const;
  /// A lobby request about the view's game, which it must hold.
  template <class Request>
  std::shared_ptr<Request> requestAboutGame() const {
    auto request = std::make_shared<Request>();
    request->gameID = GameMetadata->gameID;
    request->game = GameMetadata->game;
    return request;
  }
  /// Tells the player and returns to the lobby, hiding this view.
  void failToLobby(const std::string& messageKey, const std::string& titleKey);

  std::optional<HFIPendingGameMetadata> GameMetadata;
  lobby::SocketPtr socket;

 private:
  void playTurn(const GameID& game) const;
};

}  // namespace boardgames

#pragma once

#include "lobby/vocabulary.h"

namespace boardgames {

/// A dialog about one pending game. While it is the lobby client's current view, it is handed the lobby's
/// messages about every game, and picks out those about its own.
class IGameLobbyView {
 public:
  virtual ~IGameLobbyView() = default;

  virtual void Init(const HFIPendingGameMetadata& game, lobby::SocketPtr socket) = 0;
  virtual void TryGoto(bool skipOnReturn) = 0;

  /// The game has started, but could not be entered.
  virtual void HandleJoinFailure() = 0;
  virtual void HandleLobbyJoinFailed(const LobbyJoinFailed& message) = 0;

  /// These three answer whether the view has taken the message.
  virtual bool ReceivedPBMTurnReady(const PBMTurnReady& message) = 0;
  virtual bool ReceivedPBMMatchFound(const PBMMatchFound& message) = 0;
  virtual bool HandleLobbyGameStarted(const LobbyGameStarted& message) = 0;

  virtual void HandleLobbyGameRemoved(const LobbyGameRemoved& message) = 0;
  virtual void HandleLobbyJoined(const LobbyJoined& message) = 0;
  virtual void HandleLobbyLeft(const LobbyLeft& message) = 0;

  virtual bool IsVisible() const = 0;
  virtual bool isGameEmpty() const = 0;
};

}  // namespace boardgames

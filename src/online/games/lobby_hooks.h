#pragma once

#include "online/games/match_hooks.h"
#include "serialization/messages/matchmaking.h"
#include "shell/dialogs/dialog_renderer.h"

// What the online screens ask of the lobby, which is built on top of them.

namespace online {

/// The dialog that lists open matches. `Finder` finds it.
class ILobbyClient {
 public:
  virtual ~ILobbyClient() = default;

  virtual Failable JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) = 0;
  virtual Failable ReconnectToLiveMatch(const HFIPlayerSession& session, const std::string& scenario) = 0;
  /// True when the lobby deals with the message itself, so that it needs no popup.
  virtual bool ReceivedPBMTurnReady(const Tessel::messages::PBMTurnReady& message) = 0;
  virtual bool ReceivedPBMMatchFound(const Tessel::messages::PBMMatchFound& message) = 0;
};

/// The dialog whose tabs hold the lobby's screens.
class ILobbyFrame {
 public:
  virtual ~ILobbyFrame() = default;

  virtual void SwitchToScreen(const std::string& name) = 0;
};

/// Counts the games in which it is the player's turn.
class IGamesBadge {
 public:
  virtual ~IGamesBadge() = default;

  virtual void Refresh() = 0;
};

/// Marks the dialog that sets up a pass-and-play match. `Finder` finds it.
class IPassAndPlaySetup {
 public:
  virtual ~IPassAndPlaySetup() = default;
};

/// The scene's dialog that implements one of these. Throws when there is none.
template <class Role>
qiv::src::menus::DialogRenderer& FindDialog() {
  return dynamic_cast<qiv::src::menus::DialogRenderer&>(Finder::FindOrThrow<Role>());
}

}  // namespace online

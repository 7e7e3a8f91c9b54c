#pragma once

#include "lobby/client/ranked_game_select.h"

namespace ldg::ui::menus {

/// The hub's lobby client: it lists the games of all titles, and hands a started one to that title's app.
class LodgeRankedGameSelect : public qiv::src::menus::RankedGameSelect {
 public:
  bool HasAlreadyPendingCasualGameOfGame(const std::string& clientCode) const;
  Failable JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) override;

 protected:
  bool goDirectlyToPasswordDialog(const HFIPendingGameMetadata& game) const override;
  JoinDialog& initializePasswordDialog(const HFIPendingGameMetadata& game) override;
  void HandleGetLobbyGames() override;

 private:
  void OnApplicationPause(bool paused) override;

  bool lobbyWasVisible = false;
};

}  // namespace ldg::ui::menus

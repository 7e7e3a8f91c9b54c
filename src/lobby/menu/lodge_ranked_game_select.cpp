/*
 * Adapts the lobby client to the hub, where one list holds the games of many titles. It requests
 * them all over the socket, and launches a match as a first join, not a rejoin. Pausing the app
 * hides a visible lobby, and resuming shows it again.
 */
#include "lobby/menu/lodge_ranked_game_select.h"

#include <algorithm>

#include "lobby/configs/game_configuration_provider.h"
#include "lobby/join/lodge_game_details_dialog.h"
#include "lobby/launch/launch_commands.h"
#include "lobby/rows/online_game_menu_item.h"
#include "platform/socket/hfi_web_socket.h"

namespace ldg::ui::menus {

bool LodgeRankedGameSelect::HasAlreadyPendingCasualGameOfGame(const std::string& clientCode) const {
  // The account is looked up once, in the capture, and not again for each game.
  return std::ranges::any_of(gameDict, [&, player = online::SignedInAccountID()](const auto& entry) {
    return entry.second->Client() == clientCode && entry.second->IsCasualGameCreatedByAccount(player);
  });
}

Failable LodgeRankedGameSelect::JoinOnlineMatch(const HFIGameSession& session,
                                                const std::string& /*scenario*/) {
  return Make<match::LaunchOnlineGameCommand>(session, /*isRejoin=*/false);
}

bool LodgeRankedGameSelect::goDirectlyToPasswordDialog(const HFIPendingGameMetadata& game) const {
  const auto configuration =
      Finder::FindOrThrow<data::configs::GameConfigurationProvider>().Get(game.game.value_or(""));
  // A title without a configuration answers false, as does one whose configuration has no opponent
  // part.
  return configuration && configuration->HasOpponentConfig();
}

LodgeRankedGameSelect::JoinDialog& LodgeRankedGameSelect::initializePasswordDialog(
    const HFIPendingGameMetadata& game) {
  return Push<LodgeGameDetailsDialog>().Init(game, socket, waitForPassInterruptable);
}

void LodgeRankedGameSelect::HandleGetLobbyGames() {
  socket->Write(std::make_shared<Networking::lobby::GetAllLobbyGames>());
}

void LodgeRankedGameSelect::OnApplicationPause(bool paused) {
  if (paused && Visible()) {
    Hide();
    // Remembered only if the pause hid the lobby. The exchange below clears it, so a second resume
    // does nothing.
    lobbyWasVisible = true;
  } else if (!paused && std::exchange(lobbyWasVisible, false)) {
    CommandUtil::Execute(Show());
  }
}

}  // namespace ldg::ui::menus

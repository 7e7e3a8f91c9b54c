/*
 * Holds one pending game and the lobby socket for the lobby views derived from it, and answers
 * lobby messages about that game. The turn, match and removal handlers act only while the view is
 * visible and the message names the held game; a failed join is reported without either check.
 * Failures go through failToLobby, which shows an error and then continues to the game list. A
 * turn that is ready goes to playTurn.
 */
#include "lobby/room/base_game_lobby_view.h"

#include "foundation/text/l.h"
#include "lobby/client/ranked_game_select.h"
#include "online/games/game_requests.h"
#include "online/matchmaking/play_queue.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"

namespace boardgames {

using qiv::src::menus::ErrorDialog, qiv::src::menus::QivSpinner, qiv::src::menus::RankedGameSelect;

void BaseGameLobbyView::Init(const HFIPendingGameMetadata& game, lobby::SocketPtr lobbySocket) {
  GameMetadata = game;
  socket = std::move(lobbySocket);
}

void BaseGameLobbyView::TryGoto(bool /*skipOnReturn*/) { Top()->Goto(*this); }

void BaseGameLobbyView::HandleJoinFailure() {
  failToLobby("playonline.joinFailed", "playonline.joinFailed.title");
}

void BaseGameLobbyView::HandleLobbyJoinFailed(const LobbyJoinFailed& message) {
  // The message text serves as a localization key; the general key stands in only when none was
  // sent.
  failToLobby(message.message.value_or("playonline.joinFailed"), "playonline.joinFailed.title");
}

bool BaseGameLobbyView::ReceivedPBMTurnReady(const PBMTurnReady& message) {
  if (!holds(message.gameID) || !IsVisible()) return false;
  playTurn(*message.gameID);
  return true;
}

bool BaseGameLobbyView::ReceivedPBMMatchFound(const PBMMatchFound& message) {
  if (!holds(message.gameID) || !IsVisible()) return false;
  // The queue is told first. If no PlayQueue is found this throws, and the turn is not started.
  Finder::FindOrThrow<amber::matchMaking::PlayQueue>().SetTurnPlayed(message.gameID);
  playTurn(*message.gameID);
  return true;
}

void BaseGameLobbyView::HandleLobbyGameRemoved(const LobbyGameRemoved& message) {
  if (holds(message.gameID) && IsVisible()) {
    failToLobby("multiplayer.matchremoved", "multiplayer.matchremoved.title");
  }
}

bool BaseGameLobbyView::isGameEmpty() const {
  // False without a game too, so a caller that needs one must also test GameMetadata.
  return GameMetadata && (!GameMetadata->playersInGame || GameMetadata->playersInGame->empty());
}

bool BaseGameLobbyView::holds(const std::optional<GameID>& game) const {
  return game && GameMetadata && GameMetadata->gameID == game;
}

void BaseGameLobbyView::failToLobby(const std::string& messageKey, const std::string& titleKey) {
  auto& error = Goto<ErrorDialog>(/*skipOnReturn=*/true).WithMessage(L::LT(messageKey), L::LT(titleKey));
  // The callback runs after the error dialog, when this view may be gone, so it holds a Ref and
  // tests it before hiding.
  error.ThenContinueTo<RankedGameSelect>([self = Ref(this)] {
    if (!self) return;
    self->Hide();
  });
}

void BaseGameLobbyView::playTurn(const GameID& game) const {
  const auto turn = Make<qiv::src::matchMaking::commands::PlayAsyncTurnCommand>(game, client, /*retries=*/0);
  CommandUtil::Execute(qiv::src::menus::WithSpinner(turn, QivSpinner::Type::Blocking));
}

}  // namespace boardgames

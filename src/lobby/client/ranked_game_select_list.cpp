// The lobby client's list of open matches.

#include <algorithm>

#include "engine/scene/hierarchy.h"
#include "lobby/client/lobby_analytics.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/rows/online_game_menu_item.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/core/format.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "shell/status/spinner.h"

namespace qiv::src::menus {

// Runs from the message pump once the server has confirmed the registration; the answer comes back
// later through `HandleLobbyGameList`. The socket is used without a check, so a caller must hold
// one.
void RankedGameSelect::HandleGetLobbyGames() {
  socket->Write(std::make_shared<Networking::lobby::GetLobbyGames>());
}

void RankedGameSelect::awaitList() {
  // The earlier wait ends first, so that a second call leaves one routine, not two, to set the
  // notice.
  listWait.Stop();
  // Rows already listed stay while the list is asked for anew, and the spinner is only for an empty list,
  // which says that there are no matches only once the answer has come.
  if (gameDict.empty()) {
    noAvailableGames->SetActive(false);
  }
  listWait = gameDict.empty()
                 ? StartRoutine(WithSpinner(setNoAvailableGames(), activeGamesSpinnerAnimator, "Visible"))
                 : StartRoutine(setNoAvailableGames());
}

// Looks once a frame whether a list has been handled or the socket has gone. Either one ends the
// wait, so an empty list shows the notice after a lost connection too, and the spinner wrapped
// around this routine does not outlast it.
Routine RankedGameSelect::setNoAvailableGames() {
  while (!gameListInitialized && socket) {
    co_yield NextFrame();
  }
  updateListDisplay();
}

void RankedGameSelect::updateListDisplay() { noAvailableGames->SetActive(gameDict.empty()); }

// Merges a list into the rows already there, so the same list can come twice without doubling a
// row. The copy is needed because the games are reordered: with B and D being the player's own, A,
// B, C, D becomes B, D, A, C, and new rows are added in that order.
void RankedGameSelect::HandleLobbyGameList(const Games& games) {
  Games ownFirst = games;
  std::ranges::stable_partition(ownFirst, &HFIPendingGameMetadata::alreadyInGame);

  const std::size_t rowsBefore = gameDict.size();
  for (const HFIPendingGameMetadata& game : ownFirst) {
    if (game.game.value_or("").empty() || !isGameValidForLobby(game)) continue;
    if (const Ref<Row> row = rowOf(game.gameID); !row) {
      addRow(game, "List");
    } else if (resetSocketOnShow) {
      row->Configure(game, this);
    }
  }
  // A repeated list that adds no row leaves the player's scroll position alone.
  if (gameDict.size() > rowsBefore) {
    scrollToStart();
  }
  updateListDisplay();
  // Set for an empty list as well, since that is an answer too and `setNoAvailableGames` waits for
  // it.
  gameListInitialized = true;
}

void RankedGameSelect::HandleLobbyGameAdded(const LobbyGameAdded& message) {
  const HFIPendingGameMetadata& game = *message.gameSession;
  lobby::analytics::LogGameCreated(game, message.account ? message.account->accountID : std::nullopt);
  if (!isGameValidForLobby(game)) return;

  // A game can be announced after a list has already brought it, and then keeps its row. `addRow`
  // may also refuse the game, hence the check of its result.
  if (!rowOf(game.gameID)) {
    if (const Ref<Row> row = addRow(game, "Added"); row && game.alreadyInGame) {
      row->sceneObject().SetAsFirstSibling();
    }
  }
  // Reached whether or not a row was added just now. The create dialog must be in the scene, or
  // the lookup throws.
  if (lobby::IsLocalAccount(game.creatorID)) {
    Finder::FindOrThrow<boardgames::menus::ConfigureGameDialog>().GameCreated(game);
  }
  updateListDisplay();
}

void RankedGameSelect::HandleLobbyJoined(const LobbyJoined& message) {
  const HFIPendingGameMetadata& game = *message.gameSession;
  lobby::analytics::LogPlayerJoined(game, message.account->accountID);

  if (const Ref<Row> row = rowOf(game.gameID)) {
    row->PlayerJoined(message);
    if (lobby::IsLocalAccount(message.account->accountID)) {
      row->SetAlreadyJoined(true);
      row->sceneObject().SetAsFirstSibling();
    }
    // A full game, say 4 of 4 players, is only hidden. Its row stays in `gameDict`, so that
    // `HandleLobbyLeft` can find it and show it again.
    if (game.currentPlayerSessionCount == game.maximumPlayerSessionCount) {
      row->sceneObject().SetActive(false);
    }
  }
  if (currentLobbyView) {
    currentLobbyView->HandleLobbyJoined(message);
  }
}

void RankedGameSelect::HandleLobbyLeft(const LobbyLeft& message) {
  if (currentLobbyView) {
    currentLobbyView->HandleLobbyLeft(message);
  }
  // The view has had the message by now, because it may concern a game that has no row here.
  const Ref<Row> row = rowOf(message.gameID);
  if (!row) return;

  lobby::analytics::LogPlayerLeft(*row->GameSession(), message.account->accountID);
  // The row takes in the departure before it is asked for a free seat, as the answer decides
  // whether a hidden row returns.
  row->PlayerLeft(message);
  if (row->HasFreeSeat()) {
    row->sceneObject().SetActive(true);
  }
  if (lobby::IsLocalAccount(message.account->accountID)) {
    row->SetAlreadyJoined(false);
    row->sceneObject().SetAsLastSibling();
  }
  updateListDisplay();
}

void RankedGameSelect::HandleLobbyGameRemoved(const LobbyGameRemoved& message) {
  if (currentLobbyView) {
    currentLobbyView->HandleLobbyGameRemoved(message);
  }
  if (const Ref<Row> row = rowOf(message.gameID)) {
    // The log entry reads the session from the row, so it comes before the row is destroyed.
    lobby::analytics::LogGameClosed(*row->GameSession());
    row->sceneObject().SetActive(false);
    Destroy(row->sceneObject());
    // The ID has a value here, because `rowOf` finds no row without one.
    gameDict.erase(*message.gameID);
  }
  updateListDisplay();
}

bool RankedGameSelect::HasAlreadyPendingCasualGame() const {
  // The account is read once for the whole search. Rows hidden because their game is full are
  // searched too.
  return std::ranges::any_of(gameDict, [player = online::SignedInAccountID()](const auto& entry) {
    return entry.second->IsCasualGameCreatedByAccount(player);
  });
}

// Gives null both for a missing ID and for a game that is not listed, so callers need only one
// check.
Ref<RankedGameSelect::Row> RankedGameSelect::rowOf(const std::optional<GameID>& game) const {
  const auto entry = game ? gameDict.find(*game) : gameDict.end();
  return entry == gameDict.end() ? nullptr : entry->second;
}

// Callers check `rowOf` first: a second row for the same ID would take over the entry in
// `gameDict` and leave the earlier row in the scene with nothing pointing to it.
Ref<RankedGameSelect::Row> RankedGameSelect::addRow(const HFIPendingGameMetadata& game,
                                                    std::string_view source) {
  if (!game.gameID) return nullptr;
  if (!game.playersInGame || game.playersInGame->empty()) {
    Log::Error(runtime::Format("Lobby Game {0} skipping online game entry with zero players. GameID {1}",
                               source, game.gameID));
    return nullptr;
  }
  Row& row = Instantiate(*gameEntryTemplate, gameEntryList);
  row.Configure(game, this);
  return gameDict[*game.gameID] = row;
}

void RankedGameSelect::destroyRows() {
  // The notice is a child of the same list and is used again, so it is spared. The map is cleared
  // in the same step, as its entries refer to the destroyed rows.
  SceneObjectUtil::DestroyAllChildren(gameEntryList, {noAvailableGames});
  clearCachedLobbies();
}

void RankedGameSelect::scrollToStart() { scrollRect->SetNormalizedPosition({0, 1}); }

}  // namespace qiv::src::menus

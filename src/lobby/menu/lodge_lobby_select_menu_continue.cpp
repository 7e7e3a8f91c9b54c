// The hub lobby's list of the player's own games.

#include <algorithm>

#include "engine/app/client_version.h"
#include "engine/scene/hierarchy.h"
#include "foundation/commands/decorators.h"
#include "foundation/text/l.h"
#include "lobby/badges/continue_games_badge.h"
#include "lobby/launch/launch_commands.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "lobby/rows/online_game_menu_item.h"
#include "online/games/game_requests.h"
#include "runtime/core/format.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"
#include "theme/parts/scroll_area.h"

namespace ldg::ui::menus {

using qiv::src::menus::QivSpinner;
using saves::SaveMetaData;

// Without a recorded fetch the list counts as due. The comparison is strict: with an interval of
// 30, a list of 31 seconds is due and one of exactly 30 is not.
bool LodgeLobbySelectMenu::isRefreshDue() const {
  return !lastGamesRefresh ||
         Time::UtcNow() - *lastGamesRefresh > std::chrono::duration<float>(refreshIntervalSeconds);
}

Routine LodgeLobbySelectMenu::fetchActiveGames() {
  const auto request =
      Make<qiv::src::matchMaking::commands::GetReconnectableGames>(lobby::ClientCode(client));
  co_yield request;
  // A failed request leaves the cached games and their time as they were, so old rows can still be
  // shown and the list keeps its true age.
  if (request->Games) {
    cachedReconnectableGames = *request->Games;
    lastGamesRefresh = Time::UtcNow();
  }
  // Called on both outcomes, so that a success also takes back the notice of an earlier failure.
  showFetchFailed(!request->Games);
}

void LodgeLobbySelectMenu::showFetchFailed(bool failed) {
  // Must be set before `Event_VersionChanged` runs, which reads it to keep the group visible when
  // there are no rows.
  activeGamesFailed = failed;
  if (activeGamesList) {
    activeGamesList->SetState(failed ? theme::ListView::State::Failed : theme::ListView::State::Ready);
  }
  Event_VersionChanged();
}

Routine LodgeLobbySelectMenu::getLatestActiveGames() {
  // An empty list is fetched again whatever its age. The rows are rebuilt in either case, after a
  // failed fetch from the games that were cached before.
  if (isRefreshDue() || cachedReconnectableGames.empty()) {
    co_yield fetchActiveGames();
  }
  handleReconnectableGames();
}

void LodgeLobbySelectMenu::handleReconnectableGames() {
  SceneObjectUtil::DestroyAllChildren(activeGamesContainer);
  continueGameMenuItems.clear();
  // Games whose active player is a local account come first, and both groups keep their order:
  // with B and D local, A B C D becomes B D A C.
  std::ranges::stable_partition(cachedReconnectableGames, [](const SaveMetaData& game) {
    return lobby::IsLocalAccount(game.activePlayer);
  });
  for (const SaveMetaData& game : cachedReconnectableGames) {
    continueGameMenuItems.emplace_back(configureContinueGameItem(game));
  }
  // Has to follow the loop, as it goes by the number of rows.
  Event_VersionChanged();
  filterActiveGames();
}

LodgeLobbySelectMenu::Row& LodgeLobbySelectMenu::configureContinueGameItem(const SaveMetaData& game) {
  Row& row = Instantiate(*continueGameEntryTemplate, activeGamesContainer);
  row.Configure(game, game.game.value_or(""), this, continueGameSubMenu);
  row.OnDismiss.AddListener(this, &LodgeLobbySelectMenu::OnDismissItem);
  return row;
}

void LodgeLobbySelectMenu::OnDismissItem(Row& row) {
  std::erase(continueGameMenuItems, Ref(row));
  // The cache has to lose the game too, or the next rebuild from it would bring the dismissed row
  // back.
  std::erase_if(cachedReconnectableGames,
                [&](const SaveMetaData& game) { return game.gameID == row.ActiveGame()->gameID; });
  Event_VersionChanged();
  CloseContinueGameSubmenu();
  if (gamesBadge) {
    gamesBadge->Refresh();
  }
}

void LodgeLobbySelectMenu::CloseContinueGameSubmenu() {
  continueGameSubMenu->sceneObject().SetActive(false);
  // All rows share this one submenu, so a listener left from one game would also hear the
  // dismissal of the next.
  continueGameSubMenu->OnDismiss.RemoveAllListeners();
}

void LodgeLobbySelectMenu::PlayPBMTurn(const PBMTurnReady& message) {
  playTurnOrShowError(message.gameID, ClientVersion::Client());
}

void LodgeLobbySelectMenu::ReconnectTo(const GameID& gameID) {
  playTurnOrShowError(gameID, ClientVersion::Client());
}

void LodgeLobbySelectMenu::ReconnectTo(const SaveMetaData& game, const std::string& clientCode) {
  playTurnOrShowError(game.gameID, clientCode);
}

void LodgeLobbySelectMenu::playTurnOrShowError(const std::optional<GameID>& gameID,
                                               const std::string& clientCode) {
  // While a started command has not completed, further requests are dropped silently, and so is
  // one without a game ID.
  if (!gameID || (playCommand && !playCommand->Completed())) return;
  // The popup of the game has closed by then, so that nothing else would tell the player.
  playCommand = hfi::core::commands::OrElse(
      Make<match::LodgePlayAsyncTurnCommand>(*gameID, clientCode, /*retry=*/0), [](const ErrorInfo& error) {
        Log::Warning(runtime::Format("Couldn't connect to game. Error: {0}", error));
        Push<qiv::src::menus::ErrorDialog>().WithMessage(L::LT("dialogmessages.continuegame.failure"),
                                                         L::LT("dialogmessages.opengame.failed.title"));
      });
  CommandUtil::Execute(WithSpinner(playCommand, QivSpinner::Type::Blocking));
}

}  // namespace ldg::ui::menus

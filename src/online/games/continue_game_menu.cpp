/*
 * Fetches the account's active games, sorts them and builds a row for each, and opens the one the
 * player picks. Rows report back through OnDismiss and ReconnectTo, and whichever way a game is
 * chosen, playTurnOrShowError starts it. menuItems tracks the rows and decides whether the notice
 * for no games shows; playCommand marks a game as being opened.
 */
#include "online/games/continue_game_menu.h"

#include "engine/scene/hierarchy.h"
#include "foundation/commands/decorators.h"
#include "foundation/text/l.h"
#include "online/account/login_form.h"
#include "online/games/game_records.h"
#include "online/games/game_requests.h"
#include "online/games/signed_in_account.h"
#include "platform/vocabulary.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

using namespace matchMaking::commands;

Routine ContinueGameMenu::Show() {
  if (parent) {
    parent->SwitchToScreen("ActiveGames");
    co_yield parent.As<DialogRenderer>()->Show();
    co_yield DialogRenderer::Show();
  }
  clearRows();
  co_yield DialogRenderer::Show();
  co_yield getLatestAvailableGames();
  co_yield Make<CheckForReconnectableLiveGameCommand>(Prefs().GameURL.Get(), PlatformProvider::TokenString(),
                                                      client);
}

void ContinueGameMenu::Event_Refresh() {
  clearRows();
  StartRoutine(getLatestAvailableGames());
}

void ContinueGameMenu::clearRows() {
  noActiveGames->SetActive(false);
  if (failureNotice) {
    failureNotice->SetActive(false);
  }
  SceneObjectUtil::DestroyAllChildren(gameEntryList);
  menuItems.clear();
}

Routine ContinueGameMenu::getLatestAvailableGames() {
  const auto request = Make<GetReconnectableGames>(client);
  co_yield WithSpinner(request, QivSpinner::Type::Blocking);
  if (!request->Games) {
    // A failed fetch leaves the rows alone, and the notice shows only if there are none, because
    // an overlapping fetch may have filled the list meanwhile.
    if (failureNotice) {
      failureNotice->SetActive(menuItems.empty());
    }
    co_return;
  }
  // An overlapping fetch may have answered first.
  clearRows();
  // The account is looked up once for the whole sort. Equal entries keep the order of the reply.
  std::ranges::stable_sort(*request->Games, [me = online::SignedInAccountID()](const auto& a, const auto& b) {
    return CompareEntries(a, b, me) < 0;
  });
  for (const saves::SaveMetaData& game : *request->Games) {
    menuItems.emplace_back(configureMenuItem(game));
  }
  Event_VersionChanged();
  co_yield NextFrame();
  scrollRect->SetHorizontalNormalizedPosition(0);
}

ContinueGameMenuItem& ContinueGameMenu::configureMenuItem(const saves::SaveMetaData& game) {
  ContinueGameMenuItem& item = Instantiate(*itemTemplate, gameEntryList);
  // The row gets the game's own client, which it uses to resign; a turn is played with this
  // screen's.
  item.Configure(game, game.game.value_or(""), this);
  item.OnDismiss.AddListener(this, &ContinueGameMenu::OnDismissItem);
  return item;
}

void ContinueGameMenu::OnDismissItem(ContinueGameMenuItem& item) {
  std::erase(menuItems, Ref(item));
  Event_VersionChanged();
  if (gamesBadge) {
    gamesBadge->Refresh();
  }
}

void ContinueGameMenu::ReconnectTo(const GameID& gameID) { playTurnOrShowError(gameID); }

void ContinueGameMenu::ReconnectTo(const saves::SaveMetaData& game, const std::string& /*gameClient*/) {
  playTurnOrShowError(game.gameID);
}

void ContinueGameMenu::PlayPBMTurn(const Tessel::messages::PBMTurnReady& turn) {
  playTurnOrShowError(turn.gameID);
}

void ContinueGameMenu::playTurnOrShowError(const std::optional<GameID>& gameID) {
  // A second tap while a game is opening ends here, as does a record without an ID.
  if (!gameID || connecting()) return;
  // Once the spinner has gone, nothing else would tell the player that the game did not open.
  *playCommand = hfi::core::commands::OrElse(Make<PlayAsyncTurnCommand>(*gameID, client, 0), [] {
    Push<ErrorDialog>().WithMessage(L::LT("dialogmessages.continuegame.failure"),
                                    L::LT("dialogmessages.opengame.failed.title"));
  });
  CommandUtil::Execute(WithSpinner(*playCommand, QivSpinner::Type::Blocking));
}

void ContinueGameMenu::GoToOnlineGameSelect() {
  Goto<LoginForm>(/*skipOnReturn=*/true).ThenContinueTo(online::FindDialog<online::ILobbyClient>());
}

void ContinueGameMenu::reactToBackKey() {
  // The frame handles the key when there is one. On its own the screen ignores it, as the base
  // class is not called.
  if (parent) {
    parent.As<DialogRenderer>()->ReactToBackKey();
  }
}

int ContinueGameMenu::CompareEntries(const ReconnectData& a, const ReconnectData& b) {
  if (a.myTurn != b.myTurn) return a.myTurn ? -1 : 1;
  if (a.currentTurnPlayer.has_value() != b.currentTurnPlayer.has_value()) return a.currentTurnPlayer ? -1 : 1;
  // Positive when a was played longer ago. For games 5 and 90 minutes old, the 5 comes first among
  // those that wait for others, but on the player's own turn the sign flips and the 90, which has
  // waited longest, leads.
  const int newerFirst =
      (a.minutesSinceLastPlay > b.minutesSinceLastPlay) - (a.minutesSinceLastPlay < b.minutesSinceLastPlay);
  return a.myTurn ? -newerFirst : newerFirst;
}

int ContinueGameMenu::CompareEntries(const saves::SaveMetaData& m1, const saves::SaveMetaData& m2,
                                     const std::optional<AccountID>& id) {
  // Gives -1 if only m1 waits for the player, 1 if only m2 does and 0 otherwise.
  return int{m2.myTurn(id)} - int{m1.myTurn(id)};
}

}  // namespace qiv::src::menus

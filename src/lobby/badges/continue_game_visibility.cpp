/*
 * Polls for games that can be rejoined, shows or hides the button accordingly and stores each
 * answer in the preferences. A single routine does the polling, and enabling the component or a
 * change of the model stops it and begins again.
 */
#include "lobby/badges/continue_game_visibility.h"

#include "online/games/game_requests.h"
#include "platform/vocabulary.h"
#include "storage/settings/prefs.h"

namespace boardgames::menus {

void ContinueGameVisibility::OnEnable() {
  if (!Model()) {
    SetModel(hfi::core::account::AccountProvider::Find());
  }
  VersionedView::OnEnable();
  dirtyUpdate();
}

void ContinueGameVisibility::dirtyUpdate() {
  // Stopping comes first, because the check returns early while a routine is running.
  interruptGamesCommand();
  checkReconnectableGames();
}

void ContinueGameVisibility::checkReconnectableGames() {
  if (requestUserGamesCommand.IsRunning()) return;
  if (!Model()->Initialized() && hasToken() && continueButton) {
    // No polling starts on this path; it takes a later dirtyUpdate() with an initialized account.
    showButton(Prefs().LastLoginHadGamesToContinue.Get());
    return;
  }
  requestUserGamesCommand = CommandUtil::Execute(monitorGames());
}

bool ContinueGameVisibility::hasToken() { return PlatformProvider::Token().has_value(); }

Routine ContinueGameVisibility::monitorGames() {
  if (!hasToken()) {
    showButton(false);
    while (!hasToken()) {
      co_yield NextFrame();
    }
  }
  // Until the first answer, the last one stands, so that the button never shows only to vanish.
  showButton(Prefs().LastLoginHadGamesToContinue.Get());

  while (true) {
    const auto request = Make<qiv::src::matchMaking::commands::GetReconnectableGames>(client);
    co_yield request;
    // Without a result, the button and the stored answer stay as they are until the next try. An
    // empty list is an answer and hides the button.
    if (request->Games) {
      const bool hasGames = !request->Games->empty();
      Prefs().LastLoginHadGamesToContinue.Set(hasGames);
      showButton(hasGames);
    }
    co_yield WaitForSeconds(recheckTime);
  }
}

void ContinueGameVisibility::showButton(bool shown) {
  if (!continueButton) return;
  continueButton->SetActive(shown);
}

}  // namespace boardgames::menus

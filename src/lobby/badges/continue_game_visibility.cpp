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
  monitor.Stop();
  if (!Model()->Initialized() && PlatformProvider::Token() && continueButton) {
    showButton(Prefs().LastLoginHadGamesToContinue.Get());
  } else {
    monitor = CommandUtil::Execute(monitorGames());
  }
}

Routine ContinueGameVisibility::monitorGames() {
  if (!PlatformProvider::Token()) {
    showButton(false);
    while (!PlatformProvider::Token()) {
      co_yield NextFrame();
    }
    showButton(Prefs().LastLoginHadGamesToContinue.Get());
  }

  while (true) {
    const auto request = Make<qiv::src::matchMaking::commands::GetReconnectableGames>(client);
    co_yield request;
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

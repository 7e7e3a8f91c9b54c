/*
 * Keeps track of the current lobby tab and swaps tabs in two steps. `SetCurrentView` records the
 * new name and remembers the one that was left; `Show` then takes the left tab down and turns on
 * the toggle of the current one. A toggle leads to `GotoScreen`, which starts the tab's own
 * `Show`. The default tab depends on the badge's count and may be chosen some frames late.
 */
#include "lobby/frame/game_lobby.h"

#include <algorithm>

#include "lobby/badges/continue_games_badge.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/status/spinner.h"

namespace boardgames::src::menus {

using qiv::src::menus::QivSpinner;

void GameLobby::Awake() {
  for (const LobbyScreenData& tab : screens) {
    tab.Toggle->onValueChanged.AddListener(this, [this, name = tab.Name](bool isOn) {
      if (isOn) GotoScreen(name);
    });
  }
  if (setDefaultViewOnAwake) {
    SetDefaultView();
  }
}

void GameLobby::SetDefaultView() {
  SetCurrentView(ContinueGamesBadge::HasGames() ? ActiveGameScreen : LiveGameScreen);
  if (!ContinueGamesBadge::BadgeUpdated()) {
    StartRoutine(WithSpinner(chooseViewOnceCounted(), QivSpinner::Type::Blocking));
  }
}

// A false answer leaves the view that `SetDefaultView` picked before the count was known.
Routine GameLobby::chooseViewOnceCounted() {
  while (!ContinueGamesBadge::BadgeUpdated()) {
    co_yield NextFrame();
  }
  if (ContinueGamesBadge::HasGames()) {
    SetCurrentView(ActiveGameScreen);
  }
}

void GameLobby::SetCurrentView(const std::string& name) {
  if (find(name) == nullptr) {
    throw KeyNotFoundException("The lobby has no tab named " + name);
  }
  // Going from LiveGames to ActiveGames leaves `viewToHide` at LiveGames. Choosing the current tab
  // again must change nothing, or `Show` would hide the very tab it shows.
  if (name != currentView) {
    viewToHide = std::exchange(currentView, name);
  }
}

Routine GameLobby::Show() {
  if (const LobbyScreenData* left = find(std::exchange(viewToHide, {}))) {
    if (left->Screen) takeDown(*left->Screen);
    if (left->InputContext) left->InputContext->SetEnabled(false);
  }
  animator->sceneObject().SetActive(true);
  if (const LobbyScreenData* current = CurrentView()) {
    // If this fires the toggle's listener, `GotoScreen` returns at once, because the name is
    // already `currentView`.
    current->Toggle->SetIsOn(true);
    if (current->InputContext) current->InputContext->SetEnabled(true);
  }
  co_yield DialogRenderer::Show();
}

void GameLobby::GotoScreen(const std::string& name) {
  const LobbyScreenData* tab = find(name);
  if (tab == nullptr || name == currentView) return;
  CommandUtil::Execute(tab->Screen->Show());
  SetTop(tab->Screen);
}

void GameLobby::GoBack() {
  if (const LobbyScreenData* current = CurrentView()) {
    takeDown(*current->Screen);
  }
  DialogRenderer::GoBack();
}

void GameLobby::takeDown(DialogRenderer& screen) {
  screen.Hide();
  // The lobby client's own `Hide` only closes its connection.
  screen.StartRoutine(screen.HideAndWait());
}

const LobbyScreenData* GameLobby::find(const std::string& name) const {
  const auto tab = std::ranges::find(screens, name, &LobbyScreenData::Name);
  return tab == screens.end() ? nullptr : &*tab;
}

}  // namespace boardgames::src::menus

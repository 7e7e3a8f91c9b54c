/*
 * Runs the front menu and its demo counterpart: it shows who is signed in and passes button
 * presses on to other dialogs. The screen name and its ID come from the preferences. Start copies
 * them and Update compares the copies with the current values, so a sign-in made in another dialog
 * shows up here without an event. Show picks between the two menus by the DemoBuild preference.
 */
#include "online/menus/game_select_menu.h"

#include "foundation/text/l.h"
#include "online/account/login_form.h"
#include "online/challenges/challenge_dialog.h"
#include "online/friends/friend_list_menu.h"
#include "online/games/continue_game_menu.h"
#include "online/leaderboards/bramble_leaderboard.h"
#include "online/menus/multiplayer_menus.h"
#include "online/menus/solo_menus.h"
#include "runtime/animation/animator.h"
#include "runtime/text/markup.h"
#include "runtime/ui/canvas_group.h"
#include "shell/menus/rules_dialogs.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

void GameSelectMenu::Start() {
  cachedScreenName = Prefs().RememberedScreenname.Get();
  cachedScreenNameID = Prefs().RememberedScreennameID.Get();
  showSignedInName();
}

void GameSelectMenu::Update() {
  if (cachedScreenName != Prefs().RememberedScreenname.Get() ||
      cachedScreenNameID != Prefs().RememberedScreennameID.Get()) {
    // The qualified call bypasses an override of Start, so a changed name refreshes the label
    // without running a derived menu's own set-up again.
    GameSelectMenu::Start();
  }
}

void GameSelectMenu::showSignedInName() {
  if (!usernameField) return;
  // "Ada" with the ID "42" reads "Ada+42". Escaping keeps characters in the name from acting as
  // markup in the label. An empty name blanks the label, whatever the ID holds.
  const std::string name = runtime::EscapeMarkup(cachedScreenName + "+" + cachedScreenNameID);
  usernameField->SetText(cachedScreenName.empty() ? "" : L::LT("login.loggedInAs", name));
  if (username) {
    username->SetActive(!cachedScreenName.empty());
  }
}

Routine GameSelectMenu::Show() {
  // A demo build needs a GameSelectMenuDemo in the scene, or the search throws before this menu is
  // destroyed.
  if (Prefs().DemoBuild.Get()) {
    // On the executor, because this routine ends with its menu.
    CommandUtil::Execute(Finder::FindOrThrow<GameSelectMenuDemo>().Show());
    Destroy(sceneObject());
    co_return;
  }
  co_yield DialogRenderer::Show();
  if (buttonsCanvasGroup) {
    buttonsCanvasGroup->SetInteractable(true);
  }
}

Routine GameSelectMenu::ShowWithWait() {
  animator->sceneObject().SetActive(true);
  // A trigger left set from an earlier visit would otherwise fire as soon as the menu opens.
  animator->ResetTrigger("Continue");
  co_yield Show();
}

void GameSelectMenu::ContinueGame() { Goto<ContinueGameMenu>(); }

void GameSelectMenu::OpenOfflineGameSelect() { Top()->Goto<SoloGameOpponentSelectMenu>(); }

void GameSelectMenu::OpenCampaignList() { Top()->Goto<SinglePlayerCampaignMenu>(); }

void GameSelectMenu::OpenOnlineGameSelect() { Goto<MultiplayerGameSelect>(); }

void GameSelectMenu::OpenChallenges() { Goto<challenges::GameChallengeDialogRenderer>(); }

void GameSelectMenu::OpenLeaderboards() {
  Goto<LoginForm>().ThenContinueTo<leaderboards::BrambleLeaderboardDialogRenderer>();
}

void GameSelectMenu::OpenFriendsList() { Goto<LoginForm>().ThenContinueTo<friendList::FriendListMenu>(); }

void GameSelectMenu::OpenRules() { Top()->Goto<RulesDialog>(); }

online::IMatchModel& GameSelectMenu::GetMatchModel() const {
  return Finder::FindOrThrow<online::IMatchModel>();
}

void GameSelectMenuDemo::Awake() {
  if (!Prefs().DemoBuild.Get()) {
    Destroy(sceneObject());
  }
}

void GameSelectMenuDemo::OpenRules() { Top()->Goto<RulesDialog>(); }

void GameSelectMenuDemo::OpenOfflineGameSelect() { Top()->Goto<SoloGameOpponentSelectMenu>(); }

}  // namespace qiv::src::menus

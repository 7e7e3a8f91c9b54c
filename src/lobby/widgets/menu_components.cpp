/*
 * Sends button presses to other screens, either by executing a command or by moving on from the
 * topmost dialog, so the latter two need a dialog to be open.
 */
#include "lobby/widgets/menu_components.h"

#include "lobby/client/ranked_game_select.h"
#include "online/account/login_form.h"
#include "online/challenges/challenge_dialog.h"
#include "online/menus/solo_menus.h"

using namespace qiv::src::menus;

void boardgames::GotoChallenges::gotoChallenges() const {
  CommandUtil::Execute(Make<qiv::challenges::ShowAndUpdateChallengeDialog>(/*endOfGame=*/false));
}

void amber::GotoLobby::OnClick() const {
  DialogRenderer::Top()->Goto<LoginForm>().ThenContinueTo<RankedGameSelect>();
}

void amber::GotoSinglePlayerCampaign::GotoCampaign() const {
  DialogRenderer::Top()->Goto<SinglePlayerCampaignMenu>();
}

#pragma once

#include "online/menus/game_select_menu.h"
#include "online/menus/multiplayer_menus.h"
#include "online/menus/solo_menus.h"

// The front menus of an app that plays a game itself. Each leads to dialogs that its scene must hold too.

namespace online {

void BuildGameSelectMenu(SceneObject& canvas);
void BuildDemoMenu(SceneObject& canvas);
void BuildMultiplayerGameSelect(SceneObject& canvas);
void BuildRankingsMenu(SceneObject& canvas);
void BuildSoloGameTypeMenu(SceneObject& canvas);
void BuildSoloOpponentMenu(SceneObject& canvas);
void BuildPassAndPlayNames(SceneObject& canvas);
void BuildGamesListError(SceneObject& canvas);

/// The title of scenario 7 has the key "campaign.game7.title".
void BuildCampaignMenu(SceneObject& canvas, std::vector<int> scenarios);

}  // namespace online

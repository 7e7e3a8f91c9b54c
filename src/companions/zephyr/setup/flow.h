#pragma once

#include <string>

#include "companions/zephyr/game/enums.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"

// What the screens of a game say to each other as they hand over.
namespace zephyr {

/// The expansions of the game: the flavour that every screen is given.
Flavors Expansion();
/// The game's mode, and then its expansions.
Flavors ModeAndExpansion();

/// Over the screen that is there, in the popup scope.
void ShowHelp(const Flavors& flavors);
/// The landing again, from the first step of a set-up, offering the saved game whenever these boxes can
/// resume it: a set-up that is left before it begins has saved nothing over it.
void ShowLanding();
/// Builds the rivals' deck and brings up the playmat.
void StartTableGame(int humanPlayers);

/// "art/zephyr/leaders/Vane", or the masked portrait of a leader who wears one as a rival.
std::string PortraitOf(ZephyrLeaders leader, bool asRival = false);

}  // namespace zephyr

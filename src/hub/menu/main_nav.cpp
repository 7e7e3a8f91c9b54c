/*
 * Passes calls from other code on to the menu's toggles as simulated clicks, and instantiates a
 * list of platform-dependent objects.
 */
#include "hub/menu/main_nav.h"

#include "hub/widgets/toggle_widgets.h"

namespace ldg::menus {

using ui::SimulateClick;

void LodgeMainNav::SimulateNewsClick() { SimulateClick(*news); }
void LodgeMainNav::SimulateGamesClick() { SimulateClick(*games); }
void LodgeMainNav::SimulateLobbyClick() { SimulateClick(*lobby); }
void LodgeMainNav::SimulateChatClick() { SimulateClick(*chat); }
void LodgeMainNav::SimulateCollectClick() { SimulateClick(*collection); }

Routine LodgeModalInitializer::instantiateAll() {
  co_yield NextFrame();
  // There is no yield between entries, so one frame goes through the whole list.
  for (const auto& instantiator : instantiators) {
    instantiator->Instantiate();
  }
}

}  // namespace ldg::menus

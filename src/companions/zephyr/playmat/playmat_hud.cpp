/*
 * Connects the playmat's controls to the deck and the screen controller. initialize fetches the
 * references that the other methods need, and Update then keeps the draw label and the undo button
 * in step with the game's state. The event methods pass the player's actions on.
 */
#include "companions/zephyr/playmat/playmat_hud.h"

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "storage/settings/lodge_prefs.h"

namespace zephyr {

void ZephyrPlaymatHUDBehavior::initialize() {
  dataController = Data();
  screenController = Screen();
  morrowDeck = Finder::FindOrThrow<MorrowDeck>();
  // Comes after screenController is assigned, because a change made this way can notify and
  // Event_ToggleVerbose reads that reference.
  verboseToggle->SetIsOn(LodgePrefs().ZephyrVerboseMode.Get());
  variantsButton->SetActive(dataController->PlaysVariants() && dataController->playerCount == 1);
  Update();
}

void ZephyrPlaymatHUDBehavior::Update() {
  // The optional starts empty and so differs from either value, which makes the first call set the
  // label; later calls do so only on a change.
  if (showsReshuffle != dataController->needReshuffle) {
    showsReshuffle = dataController->needReshuffle;
    drawButtonText->SetText(L::LT(*showsReshuffle ? reshuffleAndDrawKey : drawKey));
  }
  undoButton->SetInteractable(!morrowDeck->Discard().empty() || morrowDeck->PresentingCard());
}

// The controls can still be hit while they fade, when the table has been cleared already.
void ZephyrPlaymatHUDBehavior::Event_Draw() {
  if (Prompt()->Resolved()) return;
  morrowDeck->Draw();
}

void ZephyrPlaymatHUDBehavior::Event_Undo() { morrowDeck->Undo(); }

void ZephyrPlaymatHUDBehavior::Event_ToggleVerbose() {
  if (!screenController->CanToggleVerbose()) {
    verboseToggle->SetIsOnWithoutNotify(screenController->verboseMode);
  } else if (verboseToggle->IsOn() != screenController->verboseMode) {
    screenController->ToggleVerboseMode();
  }
}

void ZephyrPlaymatHUDBehavior::Event_ReturnToLanding() {
  if (Prompt()->Resolved()) return;
  morrowDeck->Cleanup();
  // Passes false, so no question is asked and the game is not ended; the routine dismisses this
  // prompt itself.
  screenController->GotoGameLanding(false, SharedPrompt());
}

void ZephyrPlaymatHUDBehavior::Event_Settings() { screenController->OpenSettings(false); }

void ZephyrPlaymatHUDBehavior::Event_ShowVariantRules() {
  const auto help = std::make_shared<ZephyrHelpPrompt>(Flavors{dataController->LevelText(), "Variants"});
  CommandUtil::Execute(Display(screenController->PopupScope(), help));
}

}  // namespace zephyr

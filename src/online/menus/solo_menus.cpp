/*
 * Drives the solo menus: the campaign list and its scenario buttons, and the choice of computer
 * opponents. The campaign menu takes its buttons from a pool, works out from the player's
 * progression which are unlocked or completed, and hands that to Init. A pressed button starts its
 * scenario through the match model, or first asks what to do with a saved game.
 */
#include "online/menus/solo_menus.h"

#include "engine/pooling/pool_manager.h"
#include "foundation/text/l.h"
#include "online/menus/menu_commands.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/selectable.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"

namespace boardgames::ui {

using namespace qiv::src::menus;

void SinglePlayerCampaignButton::Init(const std::string& key, const std::string& locKey, bool unlocked,
                                      bool completed) {
  InitProperties();
  scenarioKey = key;
  isUnlocked = unlocked;
  // Looked up anew at each Init, because a pooled button may have stood for another scenario
  // before. The result decides inProgress, and with it what GotoScenario does.
  metaData = Finder::FindOrThrow<saves::SaveMetaDataProvider>().GetMetaDataForScenarioKey(key);
  if (text) {
    text->SetText(L::LT(locKey));
  }
  if (interactableOnLocked) {
    SetBool("Unlocked", unlocked);
  } else {
    GetComponent<runtime::Selectable>()->SetInteractable(unlocked);
  }
  SetBool("Completed", completed);
  SetBool("InProgress", inProgress());
}

void SinglePlayerCampaignButton::GotoScenario() {
  if (inProgress()) {
    CommandUtil::Execute(continueOrRestart(this));
  } else {
    StartNewGame();
  }
}

// Static, with the button passed as a reference, so that the routine can notice when the button
// has gone while the question was open. The dialog is looked up beforehand for the same reason.
Routine SinglePlayerCampaignButton::continueOrRestart(Ref<SinglePlayerCampaignButton> button) {
  const Ref<DialogRenderer> dialog = button->GetComponentInParent<DialogRenderer>();
  const auto question = Make<PromptContinueOrRestart>(button->metaData, [button] {
    if (!button) return;
    button->StartNewGame();
  });
  co_yield question;
  // Continuing and starting over both end at the default dialog; a cancelled question leaves the
  // campaign list open.
  if (dialog && question->WasAnswered()) {
    dialog->Goto<DefaultDialogRenderer>();
  }
}

void SinglePlayerCampaignButton::StartNewGame() {
  if (const auto match = Finder::TryFind<online::IMatchModel>()) {
    CommandUtil::Execute(match->StartCampaignScenario(scenarioKey));
  }
}

}  // namespace boardgames::ui

namespace qiv::src::menus {

Routine SinglePlayerCampaignMenu::Show() {
  // Clears the buttons of the previous visit. Children without a PoolableItem stay, so an override
  // of spawnCampaignButton should place pooled items in this container.
  for (const Ref<SceneObject>& child : buttonContainer->Children()) {
    if (const auto item = child->GetComponent<amber::PoolableItem>()) {
      item->Despawn();
    }
  }
  co_yield DialogRenderer::Show();

  const int progression = getCampaignProgression();
  Ref<CampaignButton> selected;
  for (int index = 0; index < campaignButtonCount(); ++index) {
    // An override of campaignButtonCount must not exceed the number of scenarioKeys, or at()
    // throws.
    const int scenario = scenarioKeys.at(index);
    const Ref<CampaignButton> button = spawnCampaignButton(scenario);
    if (isButtonSelected(scenario)) {
      selected = button;
    }
    // With a progression of 3, scenarios 1 and 2 are completed, 3 is unlocked and 4 is locked. The
    // default of -1 locks every scenario numbered 0 or higher.
    button->Init(runtime::Format("Campaign{0:00}", scenario),
                 runtime::Format("campaign.game{0}.title", scenario), progression >= scenario,
                 scenario < progression);
  }
  // The selection waits a frame, so that it acts on buttons that have been in place for one. If
  // several scenarios count as selected, the last one wins.
  co_yield NextFrame();
  if (selected) {
    setButtonSelected(*selected);
  }
}

Ref<SinglePlayerCampaignMenu::CampaignButton> SinglePlayerCampaignMenu::spawnCampaignButton(
    int /*scenario*/) {
  return Finder::FindOrThrow<amber::PoolManager>().Spawn(buttonTemplate, nullptr, buttonContainer);
}

void SoloGameOpponentSelectMenu::SaveAILevel(int aiLevel) { Prefs().SoloAILevel.Set(aiLevel); }

}  // namespace qiv::src::menus

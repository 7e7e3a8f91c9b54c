/*
 * Two commands that run as routines: one settles what becomes of a saved game before a new one
 * starts, the other takes the player out of a match and back to the menus.
 */
#include "online/menus/menu_commands.h"

#include "foundation/text/l.h"
#include "online/menus/game_select_menu.h"
#include "runtime/device/files.h"
#include "shell/dialogs/multi_result_dialog.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"
#include "storage/saves/save_meta_data_provider.h"

namespace qiv::src::menus {

Routine PromptContinueOrRestart::execute() {
  const Ref question = DialogRenderer::Push<ContinueOrRestartDialog>();
  question->WithMessage(L::LT("solooptions.campaign.restart"),
                        {{L::LT("solooptions.campaign.startover"), NewGame},
                         {L::LT("solooptions.campaign.continue"), Continue}});
  co_yield question->WaitUntilResolved();
  // The dialog may be gone after the wait, so the reference is tested before its Result is read.
  wasAnswered = question && question->Result != ContinueOrRestartDialog::kNoResult;
  // Without metadata there is nothing to load or delete, and startNewGame is not called either,
  // though WasAnswered can be true.
  if (!wasAnswered || !metaData) co_return;

  auto& saves = Finder::FindOrThrow<saves::SaveMetaDataProvider>();
  const auto saveData = saves.LoadDataFromMeta(*metaData);
  if (question->Result == Continue) {
    Finder::FindOrThrow<GameSelectMenu>().LoadOfflineGame(*metaData, saveData);
    co_return;
  }
  // A folder that refuses the delete, as a full or read-only one, keeps the old save where it was; the player
  // asked for a new game, and gets it all the same.
  try {
    // A save that loaded is deleted through its data, one that did not through its metadata, so an
    // unreadable save does not block a new game.
    if (saveData) {
      co_yield StepThrough(saves.DeleteSaveGame(saveData));
    } else {
      saves.DeleteSave(*metaData);
    }
  } catch (const runtime::IOException& error) {
    Log::Error(std::string("The saved game could not be deleted: ") + error.what());
  }
  startNewGame();
}

// The match is shut down before its scene goes, and the fade hides both scene changes. With
// returnToMenu set, the match model must outlive those changes, because it supplies the menu to
// open; the picture returns once that menu is up.
Routine MatchExitTransitionHelper::execute() {
  matchModel->Uninitialize();
  co_yield AmberCameraFade::GetFadeToBlack();
  co_yield Make<ChangeScene>(SceneNames::EmptyScene, /*forced=*/true);
  co_yield Make<ChangeScene>(SceneNames::Menus(), /*forced=*/true);
  if (returnToMenu) {
    co_yield matchModel->GetPostMatchMenuCommand();
    co_yield AmberCameraFade::GetFadeFromBlack();
  }
}

}  // namespace qiv::src::menus

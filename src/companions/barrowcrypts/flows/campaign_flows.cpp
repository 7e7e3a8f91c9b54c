/*
 * Carries the player from choosing a campaign to the ready screen, and from there into a chapter.
 * A flow shows a prompt, acts on its result and then starts its successor with RunFlow instead of
 * returning a value to a caller. What the flows share is the campaign controller: one flow changes
 * it, and the next reads it afresh through CampaignData.
 */
#include "companions/barrowcrypts/flows/campaign_flows.h"

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/barrowcrypts/flows/chapter_flows.h"
#include "companions/barrowcrypts/prompts/records.h"

namespace crypts {

CryptsScopes CryptsScopes::Of(const CryptsScreenController& screen) {
  return {screen.MenusScope(), screen.SettingsScope(), screen.PopupScope(), screen.CurtainScope()};
}

void RunFlow(std::shared_ptr<Command> flow) {
  Screen().StartRoutine(
      companions::WithRefusedSavesLogged(std::move(flow), [] { Screen().GotoGameLanding(false, nullptr); }));
}

Routine CryptsCampaignSaveFlow::execute() {
  CryptsCampaignDataController& data = CampaignData();
  CryptsScreenController& screen = Screen();
  const auto choice =
      std::make_shared<CryptsNamePrompt>(0, screen.PopupScope(), Flavors{"BarrowCampaignSelectCrypts"});
  co_yield Display(screen.MenusScope(), choice);
  const std::optional<std::string>& name = choice->Result();
  if (!name) {
    screen.GotoGameLanding(false, nullptr);
    co_return;
  }
  // Existing campaigns are tried before the name is checked, so one already stored opens even
  // under a name that would be refused for a new campaign.
  if (data.IsExistingCampaign(*name)) {
    if (!data.LoadSavedCampaign(*name)) {
      // The file stays as it is, for whoever can mend it.
      const auto notice = std::make_shared<ConfirmPrompt>("CRPT.unreadable.title", "CRPT.unreadable.body",
                                                          "generic.ok", Flavors{kFlavor});
      co_yield Display(screen.PopupScope(), notice);
      RunFlow(Make<CryptsCampaignSaveFlow>());
      co_return;
    }
    // Reached only after a successful load; a failed one has already restarted the choice above.
    data.PrepareResumeGameInProgress();
    RunFlow(Make<CryptsCampaignReadyFlow>());
    co_return;
  }
  if (!companions::IsUsableSaveName(*name)) {
    // The screen refuses such names; one that comes another way writes nothing.
    Log::Warning(fmt::format("\"{}\" cannot name a campaign.", *name));
    RunFlow(Make<CryptsCampaignSaveFlow>());
    co_return;
  }
  // The new campaign is written before the wizard asks anything. Backing out of the wizard's first
  // step goes to the landing without another write, so the file then holds the campaign as it
  // stood here.
  data.StartNewCampaign(*name);
  data.PersistGameInProgress();
  auto wizard = Make<BarrowCryptsCampaignStartFlow>();
  // Must come before RunFlow, because runStep takes the scopes for its prompts from here and not
  // from the screen.
  wizard->setScopes(CryptsScopes::Of(screen));
  RunFlow(wizard);
}

Routine BarrowCryptsCampaignStartFlow::execute() {
  data = CampaignData();
  constexpr int kSteps = 4;
  int index = 0;
  // lastResult is the distance to move. From step 1, an answer of -1 shows step 0 again; from step
  // 3, an answer of 1 gives 4, which ends the loop and saves. Only backing out of step 0 makes the
  // index negative.
  while (index >= 0 && index < kSteps) {
    co_yield runStep(index);
    index += lastResult;
  }
  if (index < 0) {
    Screen().GotoGameLanding(false, nullptr);
    co_return;
  }
  // The choices reach the file here, so that leaving the ready screen keeps them.
  data->PersistGameInProgress();
  RunFlow(Make<CryptsCampaignReadyFlow>());
}

Routine BarrowCryptsCampaignStartFlow::runStep(int index) {
  static constexpr std::array<const char*, 4> kFlavors{"PlayerSelectCrypts", "RivalSelectCrypts",
                                                       "RivalInfoCrypts", "DifficultySelectionCrypts"};
  const auto step =
      std::make_shared<CryptsIntPrompt>(0, scopes.popup, Flavors{kFlavors[static_cast<std::size_t>(index)]});
  co_yield Display(scopes.menus, step);
  const int result = step->Result();
  // The rival's rules ask for no choice, so this screen's result is itself the move and nothing is
  // stored. A result of 0 would show the same screen again.
  if (index == 2) {
    lastResult = result;
    co_return;
  }
  // Going back leaves the value chosen on an earlier visit to this step in place.
  if (result == -1) {
    lastResult = -1;
    co_return;
  }
  lastResult = 1;
  // Step 2 has returned above, so the default case is step 3, the difficulty.
  switch (index) {
    case 0:
      data->playerColor = result;
      data->chosenPlayerColor = true;
      break;
    case 1:
      data->rivalColor = result;
      break;
    default:
      data->difficulty = result;
      break;
  }
}

Routine CryptsCampaignReadyFlow::execute() {
  CryptsCampaignDataController& data = CampaignData();
  CryptsScreenController& screen = Screen();
  const auto ready = std::make_shared<CampaignReadyPrompt>(data.modelFileName, data.chapterNumber);
  co_yield Display(screen.MenusScope(), ready);
  switch (ready->Result()) {
    case CampaignReadyResult::Play:
      // Without saved data for the chapter, the set-up wizard comes first. A chapter whose grade
      // was saved but whose progress was not yet reset goes back to scoring, which finishes what
      // is left; testing this before the board keeps an ended chapter from being played on.
      if (!data.SavedDataExistsForChapter()) {
        data.PersistGameInProgress();
        auto start = Make<CryptsChapterStartFlow>();
        start->setScopes(CryptsScopes::Of(screen));
        RunFlow(start);
      } else if (data.IsGraded()) {
        RunFlow(Make<CryptsScoringFlow>());
      } else {
        RunFlow(Make<CryptsGameplayFlow>());
      }
      break;
    case CampaignReadyResult::Resign:
      // Once the file is deleted there is no campaign to be ready for, so the player returns to
      // the campaign choice.
      data.DeleteGameInProgressFromDisk();
      RunFlow(Make<CryptsCampaignSaveFlow>());
      break;
    case CampaignReadyResult::ChangeDifficulty:
      RunFlow(Make<CryptsChangeDifficultyFlow>());
      break;
    case CampaignReadyResult::Back:
      RunFlow(Make<CryptsCampaignSaveFlow>());
      break;
    default:
      throw OutOfRangeException("The campaign-ready screen gave an unknown result.");
  }
}

Routine CryptsChangeDifficultyFlow::execute() {
  CryptsCampaignDataController& data = CampaignData();
  CryptsScreenController& screen = Screen();
  const auto choice =
      std::make_shared<CryptsIntPrompt>(0, screen.PopupScope(), Flavors{"DifficultySelectionCrypts"});
  co_yield Display(screen.MenusScope(), choice);
  // On -1 the difficulty stays and nothing is written. Either way the ready screen is shown anew.
  if (choice->Result() != -1) {
    data.difficulty = choice->Result();
    data.PersistGameInProgress();
  }
  RunFlow(Make<CryptsCampaignReadyFlow>());
}

Routine CryptsModeSelectFlow::execute() {
  CryptsScreenController& screen = Screen();
  const auto choice =
      std::make_shared<CryptsIntPrompt>(0, screen.PopupScope(), Flavors{"BarrowModeSelectCrypts"});
  co_yield Display(screen.MenusScope(), choice);
  // An answer of 0 ends the flow with nothing started; any answer other than 0 or 1, such as -1,
  // shows the landing.
  if (choice->Result() == 1) {
    RunFlow(Make<CryptsCampaignSaveFlow>());
  } else if (choice->Result() != 0) {
    screen.GotoGameLanding(false, nullptr);
  }
}

}  // namespace crypts

/*
 * Runs the landing screen as routines of the screen controller. startUp asks for it once, and
 * flows ask again through GotoGameLanding, which lands at once or queues behind a landing still in
 * progress. land holds landingInProgress while its prompts are open, then starts the campaign
 * choice if the landing answered 1.
 */
#include "companions/barrowcrypts/crypts_screen_controller.h"

#include <fmt/format.h>

#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/flows/campaign_flows.h"

namespace crypts {

std::string ChapterFlavor(int chapterNumber) { return fmt::format("Chapter{}", chapterNumber); }

void CryptsScreenController::Awake() {
  if (const Ref<CryptsDataController> holder = GetComponent<CryptsDataController>()) {
    dataController = holder->CampaignDataController();
    scoreController = holder->ScoreDataController();
  }
  ClearPreviousPrompts();
}

Routine CryptsScreenController::startUp() {
  co_yield ScreenController::startUp();
  GotoGameLanding(false, nullptr);
  co_yield NextFrame();
  StartRoutine(Section()->Init());
}

void CryptsScreenController::GotoGameLanding(bool requireConfirm,
                                             std::shared_ptr<IDismissablePrompt> dismissPrompt) {
  if (landingInProgress) {
    StartRoutine(waitThenLand(requireConfirm, std::move(dismissPrompt)));
  } else {
    StartRoutine(land(requireConfirm, std::move(dismissPrompt)));
  }
}

Routine CryptsScreenController::waitThenLand(bool requireConfirm,
                                             std::shared_ptr<IDismissablePrompt> dismissPrompt) {
  while (landingInProgress)
    co_yield NextFrame();
  co_yield land(requireConfirm, std::move(dismissPrompt));
}

Routine CryptsScreenController::land(bool requireConfirm, std::shared_ptr<IDismissablePrompt> dismissPrompt) {
  landingInProgress = true;
  // Clears the flag on every way out, including the early co_return after a refusal and an
  // exception. A flag left set would keep waitThenLand looping for ever.
  const runtime::ScopeExit guard([this] { landingInProgress = false; });
  if (requireConfirm) {
    const auto question =
        std::make_shared<ConfirmOrCancelPrompt>("crypts.leaveGame.title", "crypts.leaveGame.body.noSave",
                                                "crypts.yes", "crypts.no", Flavors{kFlavor});
    co_yield Display(PopupScope(), question);
    // A refusal ends here, before dismissPrompt is touched, so the prompt that was to be dismissed
    // stays.
    if (!question->Result()) co_return;
  }
  if (dismissPrompt) dismissPrompt->Dismiss();
  if (background) background->SetActive(true);
  const auto landing = std::make_shared<CryptsIntPrompt>(0, PopupScope(), Flavors{"LandingScreenCrypts"});
  co_yield Display(MenusScope(), landing);
  if (landing->Result() == 1) RunFlow(Make<CryptsCampaignSaveFlow>());
}

}  // namespace crypts

/*
 * Steers the player from the first choices to the landing screen, the playmat and the opening
 * screen of each round. Awake looks up the data controller and the deck, which the other methods
 * use, so it has to run before them. The public Goto methods start a display or a routine and
 * return without waiting for it. The flag on rootAnimator follows the same path: gotoPlaymat sets
 * it and gotoGameLanding clears it.
 */
#include "companions/zephyr/game/zephyr_screen_controller.h"

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/prompts/round_prompts.h"
#include "companions/zephyr/prompts/setup_prompts.h"
#include "companions/zephyr/prompts/table_prompts.h"
#include "companions/zephyr/zephyr.h"
#include "runtime/animation/animator.h"
#include "storage/settings/lodge_prefs.h"

namespace zephyr {

std::string ZephyrCompanionsSection::SceneName() const { return kSceneName; }

Flavors ZephyrCompanionsSection::SectionFlavors() const {
  using enum ZephyrExpansionLevel;
  Flavors flavors{"Zephyr"};
  // The order of this list fixes the order of the flavors, with "Zephyr" in front. If only Base
  // and Tidefall are included, the result is "Zephyr", then Base, then Tidefall.
  for (const ZephyrExpansionLevel flag : {Base, Gearworks, Evergreen, Tidefall}) {
    if (GetComponent<ZephyrDataController>()->Includes(flag)) {
      flavors.push_back(ToString(flag));
    }
  }
  return flavors;
}

void ZephyrScreenController::Awake() {
  dataController = GetComponent<ZephyrDataController>();
  morrowDeck = Finder::FindOrThrow<MorrowDeck>();
  countStart();
}

// Counts stored starts down to the one that is due an invitation. A stored count of 3 becomes 2,
// then 1, and the start that finds 1 sets UpsellToLodge and stores lodgeUpsellResetStarts again.
void ZephyrScreenController::countStart() {
  auto& storedStarts = LodgePrefs().ZephyrStartsUntilLodgeUpsell;
  auto& storedRemaining = LodgePrefs().ZephyrLodgeUpsellRemaining;
  // A negative stored value means that none has been recorded yet, so the configured limit stands
  // in for it.
  const int remaining = storedRemaining.Get() < 0 ? lodgeUpsellLimit : storedRemaining.Get();
  const int starts = storedStarts.Get();
  // A count below 1 switches the counting off. A remaining value of 0 or less stops it only under
  // a limit of 0 or more, because a negative limit means no limit.
  if (starts < 1 || (remaining <= 0 && lodgeUpsellLimit >= 0)) return;

  UpsellToLodge = starts == 1;
  if (remaining >= 1) {
    storedRemaining.Set(remaining - 1);
  }
  storedStarts.Set(UpsellToLodge ? lodgeUpsellResetStarts : starts - 1);
}

// Waits for the base class to finish its start-up before showing the first choice. The section's
// Init begins a frame later, and this routine does not wait for it to end.
Routine ZephyrScreenController::startUp() {
  co_yield ScreenController::startUp();
  GotoBaseGameChoice();
  co_yield NextFrame();
  StartRoutine(Section()->Init());
}

void ZephyrScreenController::GotoBaseGameChoice() { ShowScreen<ZephyrBaseGameChoicePrompt>(); }

void ZephyrScreenController::GotoExpansionChoice() { ShowScreen<ZephyrExpansionChoicePrompt>(); }

void ZephyrScreenController::GotoGameLanding(bool requireConfirm,
                                             std::shared_ptr<IDismissablePrompt> dismissPrompt) {
  CommandUtil::Execute(gotoGameLanding(requireConfirm, std::move(dismissPrompt)));
}

// Takes dismissPrompt by value, so the routine's own frame keeps the prompt alive while the
// question waits for an answer.
Routine ZephyrScreenController::gotoGameLanding(bool requireConfirm,
                                                std::shared_ptr<IDismissablePrompt> dismissPrompt) {
  const std::string level = dataController->LevelText();
  if (requireConfirm) {
    const auto question =
        std::make_shared<ConfirmOrCancelPrompt>("zephyr.leaveGame.title", "zephyr.leaveGame.body.noSave",
                                                "zephyr.yes", "zephyr.no", Flavors{"Zephyr", level});
    co_yield Display(PopupScope(), question);
    // A refusal leaves before anything has changed: the game, the deck, the animator flag and
    // dismissPrompt stay as they were.
    if (!question->Result()) co_return;
    if (morrowDeck->Initialized()) {
      morrowDeck->Cleanup();
    }
    dataController->EndGameInProgress();
  }
  if (dismissPrompt) {
    dismissPrompt->Dismiss();
  }
  rootAnimator->SetBool(activeParam, false);
  // CanResume is asked only now, after a confirmed exit has ended the game, so that the landing
  // screen reflects it. Without requireConfirm nothing is ended above.
  co_yield Display(ModalScope::None,
                   std::make_shared<ZephyrLanding>(dataController->CanResume(), Flavors{level}));
}

void ZephyrScreenController::GotoPlaymat() { StartRoutine(gotoPlaymat()); }

// Sets the flag first and shows the HUD after delayToShowHUD, 1.8 seconds by default, so the
// controls follow the playmat.
Routine ZephyrScreenController::gotoPlaymat() {
  rootAnimator->SetBool(activeParam, true);
  co_yield WaitForSeconds(delayToShowHUD);
  ShowScreen<ZephyrPlaymatHUD>(Flavors{dataController->LevelText()});
}

void ZephyrScreenController::InspectPile(MorrowPile pile, bool knownOrder, bool canReshuffle) {
  const auto prompt = std::make_shared<ZephyrInspectPilePrompt>(std::move(pile), knownOrder, canReshuffle,
                                                                Flavors{dataController->LevelText()});
  CommandUtil::Execute(Display(MenusScope(), prompt));
}

// Flips the mode without asking CanToggleVerbose, so the caller has to check that first, as the
// HUD does.
void ZephyrScreenController::ToggleVerboseMode() {
  verboseMode = !verboseMode;
  LodgePrefs().ZephyrVerboseMode.Set(verboseMode);
  if (morrowDeck->MovingCard() || morrowDeck->PresentingCard()) {
    morrowDeck->UpdateVerboseMainCard(morrowDeck->MovingCard());
  }
}

// Picks by round number, testing the ranges from top to bottom. Within the event rounds the middle
// auction takes the place of the event in its own round.
void ZephyrScreenController::PickRoundFirstPrompt() {
  const int round = dataController->currentRound;
  const ScheduleController& schedule = dataController->Schedule();
  const Flavors level{dataController->LevelText()};

  if (round == 2 || round == 3) {
    ShowScreen<ZephyrMissionAnnouncementPrompt>(0, level);
  } else if (round >= SchedulePools::kFirstEventRound && round <= SchedulePools::kLastEventRound) {
    if (round == schedule.MidAuctionRound()) {
      ShowScreen<ZephyrAuctionAnnouncementPrompt>(0, level);
    } else {
      ShowScreen<ZephyrEventAnnouncementPrompt>(0, level);
    }
  } else if (round == 8 || round == 9) {
    // Rounds 8 and 9 share the late auction and the sale. With the auction in round 8, round 9
    // gets the sale; the sale's own round number is not consulted.
    if (round == schedule.LateAuctionRound()) {
      ShowScreen<ZephyrAuctionAnnouncementPrompt>(1, level);
    } else {
      ShowScreen<ZephyrSaleAnnouncementPrompt>(level);
    }
  } else {
    // Round 1 is the only one that passes false here.
    const bool isSelection = round != 1;
    ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(dataController->playerCount, isSelection, false, level);
  }
}

}  // namespace zephyr

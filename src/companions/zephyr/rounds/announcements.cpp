/*
 * Leads the table through a round's news, from the scout screen to the choice of subcommittees and
 * on to the next scout screen. The scout advances the round held by the data controller, and the
 * other screens look up their content in its schedule. On the way forward a screen puts its prompt
 * on the back stack, dismisses it and then shows the next one; Back dismisses and takes the last
 * prompt from that stack. The scout empties the stack when it starts, so Back stays within a
 * round.
 */
#include "companions/zephyr/rounds/announcements.h"

#include <algorithm>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/setup/flow.h"
#include "foundation/util/list_util.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace zephyr {
namespace {

using Utils::ListUtil::Contains;

// Compared with `>=` and `<` throughout, so a round past this one would still count as the last.
constexpr int kLastRound = 10;

Flavors ScoutHelp() { return {"Scout", Data().LevelText()}; }

void ShowSelection() {
  ShowScreen<ZephyrSubcommitteeAnnouncementPrompt>(Data().playerCount, true, false, Expansion());
}

}  // namespace

// Beats are matched by address, so a panel must refer to the very definition that the schedule
// returns, not to an equal copy. A null beat hides all the panels and gives false.
bool ShowOnlyPanelOf(const std::vector<Ref<ScheduledBeatBehavior>>& panels, const void* beat) {
  bool found = false;
  for (const Ref<ScheduledBeatBehavior>& panel : panels) {
    const bool shown = beat && panel->BeatDefinition == beat;
    panel->sceneObject().SetActive(shown);
    found = found || shown;
  }
  return found;
}

void GoBackFrom(IDismissablePrompt& prompt) {
  prompt.Dismiss();
  Screen().ReturnToPreviousPrompt();
}

// Moving on from round 3 saves while the round is still 3 and then makes it 4. If Back shows the
// same prompt again, its increment is 0: nothing is saved and the round stays 4.
void ZephyrScoutPromptBehavior::Start() {
  dataController = Data();
  const int increment = Prompt()->RoundIncrement;
  // A screen that is shown again has advanced its round already, and saving then would skip the round's
  // announcements when the game is resumed. A full disk keeps the round before and lets this one begin.
  if (increment == 1) {
    runtime::RunLogged([this] { dataController->PersistGameInProgress(); }, this);
  }
  Screen().ClearPreviousPrompts();
  dataController->currentRound += increment;
  currentRound = dataController->currentRound;
  if (roundText) {
    roundText->SetText(L::LT("zephyr.round.number", currentRound));
  }
  // In rounds 2 to 9 neither this block nor the next one runs, so their objects stay as the scene
  // has them.
  if (currentRound <= 1 && gameOver) {
    gameOver->SetActive(false);
    subcommitteesButton->SetActive(false);
  }
  if (currentRound >= kLastRound && scout) {
    instructionsText->SetText(L::LT("zephyr.missions.description.nomoremissions"));
    instructionsText->sceneObject().SetActive(true);
    scout->SetActive(false);
    subcommitteesButton->SetActive(true);
  }
  // Ending the game is no danger once the last round has come: it takes the main button's place, and reading
  // on steps back beside it.
  const bool lastRound = currentRound >= kLastRound;
  // All three must be there for the swap. A scene that lacks one keeps its ordinary game over
  // button in the last round too.
  if (lastRoundGameOver && lastRoundContinue && continueButton) {
    if (gameOver && lastRound) gameOver->SetActive(false);
    continueButton->SetActive(!lastRound);
    lastRoundContinue->SetActive(lastRound);
    lastRoundGameOver->SetActive(lastRound);
  }
}

// Each way forward to another screen of the round must pass through here. Without the zero, coming
// back to this prompt would save again and advance the round a second time.
void ZephyrScoutPromptBehavior::leave() {
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->RoundIncrement = 0;
  Prompt()->Dismiss();
}

void ZephyrScoutPromptBehavior::Event_Continue() {
  // A second press would put the prompt on the back stack twice and open two screens.
  if (Prompt()->Resolved()) return;
  leave();
  if (dataController->Schedule().HasEventCompletion(currentRound, 0)) {
    ShowScreen<ZephyrEventCompletionPrompt>(0, Expansion());
  } else {
    Screen().PickRoundFirstPrompt();
  }
}

void ZephyrScoutPromptBehavior::Event_ShowSubcommittees() {
  if (Prompt()->Resolved()) return;
  leave();
  ShowSelection();
}

void ZephyrScoutPromptBehavior::Event_Help() { ShowHelp(ScoutHelp()); }

void ZephyrScoutPromptBehavior::Event_GameOver() {
  if (Prompt()->Resolved()) return;
  // In round 9 the game in progress is kept and the landing is given true; in round 10 the game is
  // ended first and the landing is given false.
  if (currentRound >= kLastRound) {
    dataController->EndGameInProgress();
  }
  Screen().GotoGameLanding(currentRound < kLastRound, SharedPrompt());
}

void ZephyrMissionAnnouncementPromptBehavior::Start() {
  dataController = Data();
  // `RoundInstance` counts the missions within the round from 0. Without a definition no panel is
  // shown and the title keeps its text.
  shownMission =
      dataController->Schedule().GetMissionDefinition(dataController->currentRound, Prompt()->RoundInstance);
  ShowOnlyPanelOf(availableMissions, shownMission);
  if (shownMission) {
    title->SetText(L::LT(shownMission->name));
  }
}

void ZephyrMissionAnnouncementPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  // With two missions in a round, instance 0 finds instance 1 and shows it; instance 1 finds
  // nothing at 2 and goes on to the subcommittees.
  const int next = Prompt()->RoundInstance + 1;
  if (dataController->Schedule().GetMissionDefinition(dataController->currentRound, next)) {
    ShowScreen<ZephyrMissionAnnouncementPrompt>(next, Expansion());
  } else {
    ShowSelection();
  }
}

void ZephyrMissionAnnouncementPromptBehavior::Event_Back() { GoBackFrom(*Prompt()); }

void ZephyrSaleAnnouncementPromptBehavior::Start() {
  dataController = Data();
  // The sale is looked up without a round or an instance, so unlike the missions there is no next
  // one to look for on Continue.
  shownSale = dataController->Schedule().Sale();
  ShowOnlyPanelOf(availableSales, shownSale);
  if (shownSale) {
    title->SetText(L::LT(shownSale->name));
  }
}

void ZephyrSaleAnnouncementPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  ShowSelection();
}

void ZephyrSaleAnnouncementPromptBehavior::Event_Back() { GoBackFrom(*Prompt()); }

void ZephyrSubcommitteeAnnouncementPromptBehavior::Start() {
  dataController = Data();
  const bool over = dataController->currentRound >= kLastRound;
  continueButton->SetActive(!over);
  gameOverButton->SetActive(over);

  const auto& drawn = dataController->Schedule().GetSubcommitteeDefinitions();
  for (const Ref<SubcommitteeBehavior>& button : availableSubcommittees) {
    button->sceneObject().SetActive(Contains(drawn, button->definition));
  }
  // Must follow the loop above, because the indexes it uses are counted over the buttons that are
  // active by now.
  updateButtons();

  if (reminderObject && reminderText && reminderImage) {
    // Stays set in the data controller until Continue clears it, so it is still shown if the
    // player leaves by Back and returns.
    const std::string& reminder = dataController->activeReminder;
    if (reminder.empty()) {
      if (Transform* parent = reminderText->transform().ParentTransform()) {
        parent->sceneObject().SetActive(false);
      }
      reminderImage->SetActive(false);
      reminderObject->SetActive(false);
    } else {
      if (Transform* parent = reminderText->transform().ParentTransform()) {
        parent->sceneObject().SetActive(true);
      }
      reminderText->SetText(L::LT(reminder));
      reminderImage->SetActive(reminder == marketOpeningReminderKey);
      reminderObject->SetActive(true);
    }
  }
}

// Hidden buttons take no index. If A, B, C and D are available and B was not drawn, C has index 1
// here, although it is at place 2 in `availableSubcommittees`. The schedule must therefore list
// its drawn subcommittees in the same order as the screen.
std::vector<Ref<SubcommitteeBehavior>> ZephyrSubcommitteeAnnouncementPromptBehavior::shownButtons() const {
  std::vector<Ref<SubcommitteeBehavior>> shown;
  std::ranges::copy_if(
      availableSubcommittees, std::back_inserter(shown),
      [](const Ref<SubcommitteeBehavior>& button) { return button->sceneObject().ActiveSelf(); });
  return shown;
}

void ZephyrSubcommitteeAnnouncementPromptBehavior::updateButtons() {
  const ScheduleController& schedule = dataController->Schedule();
  // One seat for each player: with three players, the third join disables the buttons that are
  // still vacant as well.
  const bool seatsLeft = schedule.TotalOccupiedSubcommittees() != dataController->playerCount;
  const auto shown = shownButtons();
  for (size_t index = 0; index < shown.size(); ++index) {
    shown[index]->GetComponent<runtime::Button>()->SetInteractable(
        seatsLeft && schedule.IsSubcommitteeVacant(static_cast<int>(index)));
  }
}

void ZephyrSubcommitteeAnnouncementPromptBehavior::Event_SelectSubcommitee(int button) {
  // While a question is open, `joining` turns away further presses, so two joins cannot wait for
  // an answer at once.
  if (joining || button < 0 || button >= std::ssize(availableSubcommittees)) return;
  StartRoutine(join(availableSubcommittees[button]));
}

// The reference is taken by value because the routine goes on after the call that started it has
// returned. A button that is not shown ends it before anything is asked.
Routine ZephyrSubcommitteeAnnouncementPromptBehavior::join(Ref<SubcommitteeBehavior> subcommittee) {
  const auto shown = shownButtons();
  const auto place = std::ranges::find(shown, subcommittee);
  if (place == shown.end()) co_return;
  const int index = static_cast<int>(place - shown.begin());

  std::string instructions = subcommittee->definition->instructions;
  // The expansion's wording is used where one exists; otherwise the plain key stays, so that no
  // missing text is shown.
  if (dataController->Includes(ZephyrExpansionLevel::Tidefall) && L::Has(instructions + ".tidefall")) {
    instructions += ".tidefall";
  }
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "zephyr.subcommittees.confirmtitle", instructions, "generic.ok", "generic.cancel",
      Flavors{"Zephyr", dataController->LevelText()});
  joining = true;
  // Clears the flag on each way out, cancelling included. Without it one refusal would block the
  // buttons for as long as the screen stands.
  ScopeExit done([this] { joining = false; });
  co_yield Display(Screen().PopupScope(), question);
  if (!question->Result()) co_return;

  subcommittee->GetComponent<runtime::Button>()->SetInteractable(false);
  dataController->Schedule().JoinSubcommittee(index);
  updateButtons();
}

void ZephyrSubcommitteeAnnouncementPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  // Cleared for both kinds of the screen, so a reminder shown with the announcement does not
  // appear again on the selection that follows.
  dataController->activeReminder.clear();
  // The selection is the end of the round. It is not put on the back stack, which the scout screen
  // would empty anyway.
  if (Prompt()->IsSelection) {
    Prompt()->Dismiss();
    ShowScreen<ZephyrScoutPrompt>(Expansion());
  } else {
    // Like the news of the other rounds, the announcement is where Back on the selection leads.
    Screen().AddPreviousPrompt(SharedPrompt());
    Prompt()->Dismiss();
    ShowSelection();
  }
}

void ZephyrSubcommitteeAnnouncementPromptBehavior::Event_Back() { GoBackFrom(*Prompt()); }

void ZephyrSubcommitteeAnnouncementPromptBehavior::Event_GameOver() {
  if (Prompt()->Resolved()) return;
  dataController->EndGameInProgress();
  Screen().GotoGameLanding(false, SharedPrompt());
}

void ZephyrSubcommitteeAnnouncementPromptBehavior::Event_Help() { ShowHelp(ScoutHelp()); }

}  // namespace zephyr

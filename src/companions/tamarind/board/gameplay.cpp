/*
 * Runs a chapter on the board, from the first drawing of the town to the result that ends the
 * prompt. The campaign's data controller holds the state; the board changes it, redraws the labels
 * and animators from it, and saves. Event buttons and automatic events lead into one prompt
 * routine, which records the answer and refreshes the events. Ending a turn runs a longer routine:
 * the end of a year if one falls there, then the cactus events, the drawn card and the next round.
 * Routine handles keep a second click from starting the same work twice.
 */
#include "companions/tamarind/board/gameplay.h"

#include <algorithm>

#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/flows/flows.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "foundation/util/list_util.h"
#include "runtime/animation/animator.h"
#include "runtime/device/files.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"

namespace tamarind {
namespace {

using companions::ShowKey;
using Utils::ListUtil::Contains;

const runtime::ParameterId kShoot("Shoot");
const runtime::ParameterId kChecked("Checked");
const runtime::ParameterId kBandit("Bandit");
const runtime::ParameterId kBullet("Bullet");
const runtime::ParameterId kCow("Cow");
const runtime::ParameterId kShow("Show");

constexpr int kMostInTown = 7;
constexpr double kPauseAfterTussle = 0.5;

/// The year whose end follows the round, or 0.
int EndOfYearAfter(int round) {
  // Must agree with `TMDCampaignDataController::YearOf`: the rounds named here are the last of
  // each year. Rounds 4 and 5 are year 2, so round 5 answers 2 and round 4 answers 0.
  switch (round) {
    case 3:
      return 1;
    case 5:
      return 2;
    case 7:
      return 3;
    case 8:
      return 4;
    default:
      return 0;
  }
}

// For these events the prompt's result is also a number of points, which `ShowEventPrompt` adds to
// the player's wrangle total.
bool IsWrangleEvent(const std::string& id) {
  return id == "EV_4_04c" || id == "EV_4_05c" || id == "EV_4_06c" || id == "EV_4_06c1";
}

}  // namespace

void TMDEventButton::Initialize(const EventDefinition& eventDef, TMDCampaignDataController& dataController,
                                TMDGameplayPromptBehaviour& gameplayPrompt) {
  ShowKey(buttonLabel, eventDef.buttonLabelKey);
  eventID = eventDef.eventID;
  gameplayPromptBehaviour = gameplayPrompt;
  // Shows as many boxes as the event asks for and hides the rest. An event with none leaves the
  // boxes as the template has them.
  if (eventDef.numCheckboxes > 0) {
    for (std::size_t index = 0; index < checkBoxes.size(); ++index) {
      checkBoxes[index]->SetActive(std::cmp_less(index, eventDef.numCheckboxes));
    }
  }
  // Counts how many of the listed events are completed, not which ones, so the ticks fill from the
  // first box without gaps. With two of three completed, animators 0 and 1 are checked and
  // animator 2 is not.
  const auto count = static_cast<int>(std::ranges::count_if(
      eventDef.checkboxEvents, [&](const std::string& id) { return dataController.IsCompleted(id); }));
  if (count < 1) return;
  for (int index = 0; index < std::ssize(checkBoxAnimators); ++index) {
    const Ref<runtime::Animator>& animator = checkBoxAnimators[static_cast<std::size_t>(index)];
    if (!animator) continue;
    // The trigger goes to the last tick alone; the ones before it are just set as checked.
    if (index == count - 1) animator->SetTrigger(kShoot);
    animator->SetBool(kChecked, index < count);
  }
}

void TMDEventButton::Event_OnClick() {
  if (gameplayPromptBehaviour) gameplayPromptBehaviour->EventClicked(eventID);
}

int TMDGameplayPromptBehaviour::YearShown(int round) { return TMDCampaignDataController::YearOf(round); }

int TMDGameplayPromptBehaviour::CactusTurn(int round) {
  // Indexed by round, with entry 0 as filler. Round 1 gives turn 2 and round 2 gives turn 4.
  // Rounds 3, 5 and 7 show the tussle button, but their 1 is still used: `endOfTurn` hands it to
  // the cactus prompt that follows the tussle.
  static constexpr int kTurns[] = {0, 2, 4, 1, 3, 1, 3, 1, 0};
  return round >= 1 && round <= TMDCampaignDataController::kLastRound ? kTurns[round] : 0;
}

bool TMDGameplayPromptBehaviour::ShowsTussle(int round) { return EndOfYearAfter(round) > 0; }

// The data and screen controllers must be set first, since every step below reads them. The save
// comes last, so merely opening a chapter already writes an entry for it;
// `SavedDataExistsForChapter` allows for that.
void TMDGameplayPromptBehaviour::initialize() {
  dataController = &Campaign();
  screenController = Screen();
  screenController->board = *this;
  const TMDCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  if (chapterReminderText && chapter) chapterReminderText->SetText(L::LT(chapter->chapterReminderKey));
  UpdateYearAndTurn();
  PopulateMillbrook();
  UpdateWrangleScoreboard();
  RefreshEvents();
  if (tileReminderAnimator) tileReminderAnimator->SetBool(kShow, true);
  // A chapter resumed while still in its first round shows the tutorial again.
  showTutorial(dataController->chapterNumber == 1 && dataController->currentRound == 1);
  save();
}

// The two go together: while the overlay shows, the board beneath takes no input, and hiding the
// overlay gives it back.
void TMDGameplayPromptBehaviour::showTutorial(bool shown) {
  if (tutorialContainer) tutorialContainer->SetActive(shown);
  if (boardGroup) boardGroup->SetInteractable(!shown);
}

// Play goes on when the disk refuses the chapter: the file keeps the last move that it took, and the next
// move tries again.
void TMDGameplayPromptBehaviour::save() {
  try {
    dataController->PersistGameInProgress();
  } catch (const runtime::IOException& error) {
    Log::Error(std::string("The chapter could not be saved: ") + error.what(), this);
  }
}

void TMDGameplayPromptBehaviour::UpdateYearAndTurn() {
  const int round = dataController->currentRound;
  // Outside the rounds there is no year or turn to show, so the labels and buttons stay as they
  // are.
  if (round < 1 || round > TMDCampaignDataController::kLastRound) return;
  ShowKey(yearText, yearLocKey, YearShown(round));
  const bool tussle = ShowsTussle(round);
  // The label is left alone in a tussle round, since its button is hidden just below.
  if (!tussle && cactusButtonLabel) cactusButtonLabel->SetText(L::LT(turnLocKey, CactusTurn(round)));
  if (cactusButton) cactusButton->SetActive(!tussle);
  if (tussleButton) tussleButton->SetActive(tussle);
}

// Draws the town while the bullets are still unspent. With 5 bandits and 2 bullets, slots 0 to 4
// show bandits and slots 3 and 4 are marked. With 2 bandits and 3 bullets, slots 0 to 2 are
// marked, so the spare bullet shows in a slot without a bandit.
void TMDGameplayPromptBehaviour::PopulateMillbrook() {
  const int bandits = dataController->bandits;
  const int bullets = dataController->bullets;
  for (int slot = 0; slot < std::ssize(banditAnimators); ++slot) {
    const Ref<runtime::Animator>& animator = banditAnimators[static_cast<std::size_t>(slot)];
    if (!animator) continue;
    animator->SetBool(kBandit, slot < bandits);
    // The bandits about to be shot are marked from the top.
    animator->SetBool(kBullet,
                      bullets > bandits ? slot < bullets : bandits - bullets <= slot && slot < bandits);
  }
  for (int slot = 0; slot < std::ssize(cowAnimators); ++slot) {
    if (const Ref<runtime::Animator>& animator = cowAnimators[static_cast<std::size_t>(slot)]) {
      animator->SetBool(kCow, slot < dataController->cows);
    }
  }
}

// Draws the town after `resolveBullets`, and relies on it: by then bandits or bullets are down to
// zero, so both can be counted from slot 0 without sharing one.
void TMDGameplayPromptBehaviour::DepopulateMillbrook() {
  for (int slot = 0; slot < std::ssize(banditAnimators); ++slot) {
    if (const Ref<runtime::Animator>& animator = banditAnimators[static_cast<std::size_t>(slot)]) {
      animator->SetBool(kBandit, slot < dataController->bandits);
      animator->SetBool(kBullet, slot < dataController->bullets);
    }
  }
  for (int slot = 0; slot < std::ssize(cowAnimators); ++slot) {
    if (const Ref<runtime::Animator>& animator = cowAnimators[static_cast<std::size_t>(slot)]) {
      animator->SetBool(kCow, slot < dataController->cows);
    }
  }
}

void TMDGameplayPromptBehaviour::resolveBullets() {
  // Each bullet removes one bandit, and what is left over on either side stays. From 5 bandits and
  // 2 bullets, 3 bandits remain; from 2 bandits and 3 bullets, 1 bullet remains for later. The
  // difference is taken before either count is overwritten.
  const int left = dataController->bandits - dataController->bullets;
  dataController->bandits = std::max(left, 0);
  dataController->bullets = std::max(-left, 0);
}

void TMDGameplayPromptBehaviour::UpdateWrangleScoreboard() {
  // A year above 0 means that the competition is on. Setting it to 0 hides the scoreboard but
  // leaves both totals as they are.
  if (dataController->wranglingCompetitionYear > 0) {
    if (wrangleScoreboardAnimator) wrangleScoreboardAnimator->SetBool(kShow, true);
    if (playerWrangleScore)
      playerWrangleScore->SetLiteralText(std::to_string(dataController->playerWrangleTotal));
    if (millbrookWrangleScore) {
      millbrookWrangleScore->SetLiteralText(std::to_string(dataController->millbrookWrangleTotal));
    }
  } else if (wrangleScoreboardAnimator) {
    wrangleScoreboardAnimator->SetBool(kShow, false);
  }
}

// Brings the buttons in line with the events that are valid now. Buttons of events that still hold
// are kept, the others are destroyed, new ones are made, and all are then put in order. Automatic
// events start their prompts from here, so a call can open a popup.
void TMDGameplayPromptBehaviour::RefreshEvents() {
  // The conditions still see the event that was just completed.
  const TMDCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  const std::vector<const EventDefinition*> valid =
      chapter ? chapter->ValidEvents(*dataController) : std::vector<const EventDefinition*>{};
  // Cleared once the conditions have been asked, so a just completed event counts for one refresh
  // and not for the next.
  dataController->justCompletedEvent.clear();
  // Must come before the heading is decided, which reads whether the reminder is active.
  UpdateReminderText(valid);
  if (!eventContainer) return;

  // An event done with the keys or the pad gives way to the next, which takes its place and the selection.
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
  // Noted before any button is destroyed, because afterwards the selected object can no longer
  // tell its place.
  const std::optional<int> selectedPlace = selected && selected->Parent() == eventContainer
                                               ? std::optional(selected->SiblingIndex())
                                               : std::nullopt;
  std::vector<const EventDefinition*> kept;
  for (const Ref<SceneObject>& child : eventContainer->Children()) {
    const Ref<TMDEventButton> button = child->GetComponent<TMDEventButton>();
    if (!button) continue;
    const auto event = std::ranges::find(valid, button->EventID(), &EventDefinition::eventID);
    if (event != valid.end()) {
      kept.push_back(*event);
    } else {
      // Destroyed at once and not at the end of the frame, since the children are walked again
      // below and a dying button would still be sorted and could take the selection.
      DestroyImmediate(child);
    }
  }
  const bool remindsOfAnEvent = eventReminderText && eventReminderText->sceneObject().ActiveSelf();
  if (valid.empty()) {
    eventContainer->SetActive(false);
    if (eventsHeading) eventsHeading->SetActive(remindsOfAnEvent);
    return;
  }
  eventContainer->SetActive(true);
  for (const EventDefinition* event : valid) {
    // Compares pointers, which works because both lists hold the ones from `valid`. A kept button
    // is not set up again.
    if (Contains(kept, event)) continue;
    switch (event->eventType) {
      case EventTypes::Popup:
      case EventTypes::ChoicePopup:
      case EventTypes::ButtonOnly: {
        const Ref<SceneObject> look =
            event->buttonTemplate == "TallyButton" ? tallyButtonTemplate : eventButtonTemplate;
        if (!look) break;
        SceneObject& made = runtime::Instantiate(*look, eventContainer);
        made.SetActive(true);
        made.GetComponent<TMDEventButton>()->Initialize(*event, *dataController, *this);
        break;
      }
      case EventTypes::AutoPopup:
      case EventTypes::AutoChoicePopup:
        // A refresh may come while this prompt is still open. The routine then finds the event in
        // the queue and ends without showing it twice.
        StartRoutine(ShowEventPrompt(*event));
        break;
      case EventTypes::ReminderOnly:
        break;
    }
  }
  std::vector<Ref<TMDEventButton>> buttons;
  for (const Ref<SceneObject>& child : eventContainer->Children()) {
    if (const Ref<TMDEventButton> button = child->GetComponent<TMDEventButton>()) buttons.push_back(button);
  }
  // Sorts by the ID as text, so "EV_4_04c" stands before "EV_4_05c". Moving each button to the end
  // in turn gives the children the same order.
  std::ranges::stable_sort(buttons, {}, [](const Ref<TMDEventButton>& button) { return button->EventID(); });
  for (const Ref<TMDEventButton>& button : buttons)
    button->sceneObject().SetAsLastSibling();
  if (eventsHeading) eventsHeading->SetActive(remindsOfAnEvent || !buttons.empty());
  // A place was noted and the object is now gone, so the selected button was destroyed above. The
  // selection moves to the button at the same place, or to the last one: from place 2 with two
  // buttons left it goes to place 1.
  if (selectedPlace && !selected && !buttons.empty()) {
    const auto place = std::min(static_cast<std::size_t>(*selectedPlace), buttons.size() - 1);
    events->SetSelectedObject(buttons[place]->sceneObject());
  }
}

void TMDGameplayPromptBehaviour::UpdateReminderText(const std::vector<const EventDefinition*>& validEvents) {
  if (!eventReminderText) return;
  // The first valid event with a reminder wins, in the order that the chapter gives them. With
  // none, the label is switched off.
  const auto event = std::ranges::find_if(
      validEvents, [](const EventDefinition* each) { return !each->gameplayReminderKey.empty(); });
  eventReminderText->sceneObject().SetActive(event != validEvents.end());
  if (event != validEvents.end()) eventReminderText->SetText(L::LT((*event)->gameplayReminderKey));
}

void TMDGameplayPromptBehaviour::recordResult(const EventDefinition& event, int result) {
  // A choice is stored first and completes the event only when enough answers are in: an event
  // with two choices stays open after the first. Other events are complete after one prompt,
  // whatever the result.
  if (IsChoice(event.eventType)) {
    dataController->SetEventChoice(event.eventID, result);
    // At least, not exactly: a file from older content may already hold more choices than are asked now,
    // and the event must still end.
    if (std::ssize(dataController->EventChoices().at(event.eventID)) >= event.numChoices) {
      dataController->CompleteEvent(event.eventID);
    }
  } else {
    dataController->CompleteEvent(event.eventID);
  }
}

// Takes an event from its prompt to the saved result. The definition is held by reference while
// the prompt is open, so it must outlive the routine; callers pass one from the chapter's own
// definition.
Routine TMDGameplayPromptBehaviour::ShowEventPrompt(const EventDefinition& event) {
  const std::vector<std::string>& queued = dataController->QueuedEvents();
  if (Contains(queued, event.eventID)) co_return;
  const auto prompt = std::make_shared<TMDEventPrompt>(event);
  // Queued before the wait and taken out right after it, so the check above turns away another
  // routine for the same event during that time.
  dataController->QueueEvent(event.eventID);
  co_yield Display(screenController->CurtainScope(), prompt);
  dataController->DequeueEvent(event.eventID);
  // A prompt that closed without an answer, or with a negative one, records nothing, and the event
  // stays open.
  if (!prompt->Resolved() || prompt->Result() < 0) co_return;
  recordResult(event, prompt->Result());
  // Must be set before `RefreshEvents`, whose conditions read it and which then clears it.
  dataController->justCompletedEvent = event.eventID;
  // This event opens the wrangling competition in the current year, which brings up the
  // scoreboard.
  if (event.eventID == "EV_4_02") {
    dataController->wranglingCompetitionYear = dataController->GetCurrentYear();
    UpdateWrangleScoreboard();
  }
  if (IsWrangleEvent(event.eventID)) {
    dataController->playerWrangleTotal += prompt->Result();
    UpdateWrangleScoreboard();
  }
  RefreshEvents();
  save();
}

void TMDGameplayPromptBehaviour::EventClicked(const std::string& eventID) {
  // One clicked prompt at a time: further clicks are dropped, not kept for later.
  if (showEventPromptCommand.IsRunning()) return;
  const TMDCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  const auto event = chapter ? std::ranges::find(chapter->events, eventID, &EventDefinition::eventID)
                             : std::vector<EventDefinition>::const_iterator();
  // The chapter has to be tested first. Without one, `event` is an empty iterator that must not be
  // compared with the end of a list.
  if (!chapter || event == chapter->events.end()) {
    Log::Error("Event definition not found for id: " + eventID, this);
    return;
  }
  switch (event->eventType) {
    case EventTypes::Popup:
    case EventTypes::ChoicePopup:
      showEventPromptCommand = StartRoutine(ShowEventPrompt(*event));
      break;
    case EventTypes::ButtonOnly:
      // There is no prompt to wait for: the click itself completes the event.
      dataController->CompleteEvent(eventID);
      RefreshEvents();
      save();
      break;
    default:
      break;
  }
}

void TMDGameplayPromptBehaviour::Event_DismissTutorial() { showTutorial(false); }

void TMDGameplayPromptBehaviour::Event_EndTurn() {
  // A second press during the routine would end the round twice, and one during the tutorial would
  // end it unseen.
  if ((tutorialContainer && tutorialContainer->ActiveSelf()) || showEndOfTurnPromptsCommand.IsRunning())
    return;
  showEndOfTurnPromptsCommand = StartRoutine(endOfTurn());
}

// The order matters. A year's last round has its closing events and tussle before the cactus part,
// and the last round stops after the tussle. The round number goes up only at the end, so every
// step before that still reads the round being ended.
Routine TMDGameplayPromptBehaviour::endOfTurn() {
  TMDCampaignDataController& data = *dataController;
  const TMDCampaignChapterDefinition& chapter = *data.GetCurrentChapterData();
  const int round = data.currentRound;

  if (const int year = EndOfYearAfter(round); year > 0) {
    // The list is asked for anew after each prompt, because an answer can change which events are
    // valid. The loop ends when none is left, so an event has to stop being valid once its answers
    // are recorded.
    for (auto events = chapter.ValidEndOfYearEvents(data); !events.empty();
         events = chapter.ValidEndOfYearEvents(data)) {
      const EventDefinition& event = *events.front();
      const auto prompt = std::make_shared<TMDEventPrompt>(event);
      co_yield Display(screenController->CurtainScope(), prompt);
      recordResult(event, prompt->Result());
      // Either of these events ends the competition, and year 0 takes the scoreboard down.
      if (event.eventID == "EV_4_11" || event.eventID == "EV_4_12") {
        data.wranglingCompetitionYear = 0;
        UpdateWrangleScoreboard();
      }
    }
    const auto tussle = std::make_shared<TMDTusslePrompt>(year);
    co_yield Display(screenController->PopupScope(), tussle);
    const auto results =
        std::make_shared<TMDTussleResultsPrompt>(year, data.chapterNumber, tussle->Result(), false);
    // Started without waiting, so the town can change while the results are on show. The loop
    // further down does the waiting.
    CommandUtil::Execute(Display(screenController->PopupScope(), results));
    // A tie brings a bandit just as a loss does, but not in year 4, and not beyond the seven that
    // fit: 6 become 7, and 7 stay 7.
    if (tussle->Result() != TussleResult::Won && year <= 3 && data.bandits <= 6) {
      ++data.bandits;
      PopulateMillbrook();
    }
    while (!results->Resolved())
      co_yield NextFrame();
    // Spent only after the results are closed, so the player first sees which bandits the bullets
    // will hit.
    resolveBullets();
    DepopulateMillbrook();
    co_yield WaitForSeconds(kPauseAfterTussle);
  }

  // The last round has no cactus part and no round after it. `currentRound` stays at its last
  // value while the board resolves with the score.
  if (round == TMDCampaignDataController::kLastRound) {
    if (tileReminderAnimator) tileReminderAnimator->SetBool(kShow, false);
    resolveBoard(GameplayResult::Score);
    co_return;
  }

  if (data.chapterNumber == 1 && round == 1) {
    co_yield Display(screenController->CurtainScope(),
                     std::make_shared<TMDNavigablePrompt>(nullptr, Flavors{"TMDMillbrookInstructions"}));
  }

  // Asked anew after each answer, as with the events at the end of a year.
  for (auto events = chapter.ValidCactusEvents(data); !events.empty();
       events = chapter.ValidCactusEvents(data)) {
    const EventDefinition& event = *events.front();
    // The instructions come before this event, since its prompt builds on them.
    if (event.eventID == "EV_3_01") {
      co_yield Display(screenController->CurtainScope(),
                       std::make_shared<TMDNavigablePrompt>(nullptr, Flavors{"TMDBanditInstructions"}));
    }
    const auto prompt = std::make_shared<TMDEventPrompt>(event);
    const bool extraTussle = event.eventID == "EV_3_03c";
    co_yield Display(extraTussle ? screenController->PopupScope() : screenController->CurtainScope(), prompt);
    recordResult(event, prompt->Result());
    if (extraTussle && IsChoice(event.eventType)) {
      // This event is a tussle of its own, whose choice stands for the outcome: 1 is won, 2 is
      // tied, and any other number is lost.
      const int result = prompt->Result() == 1   ? TussleResult::Won
                         : prompt->Result() == 2 ? TussleResult::Tied
                                                 : TussleResult::Lost;
      CommandUtil::Execute(Display(screenController->PopupScope(), std::make_shared<TMDTussleResultsPrompt>(
                                                                       2, data.chapterNumber, result, true)));
      if (result != TussleResult::Won) {
        ++data.bandits;
        PopulateMillbrook();
      }
    }
  }

  // No card means that nothing is added, but the cactus prompt still appears and the round goes
  // on.
  const BanditCardDefinition* card = chapter.DrawBanditCard(data);
  // Cuts the card down to the room left in town. With 6 bandits and a card of 2, the sum of 8 is
  // over the limit of 7, so 1 is added. Cows follow the same rule, while bullets have no limit.
  const int banditsAdded = !card                                                  ? 0
                           : data.bandits + card->banditsAdded >= kMostInTown + 1 ? kMostInTown - data.bandits
                                                                                  : card->banditsAdded;
  const int cowsAdded = !card                                            ? 0
                        : data.cows + card->cowsAdded >= kMostInTown + 1 ? kMostInTown - data.cows
                                                                         : card->cowsAdded;
  const int bulletsAdded = card ? card->bulletsAdded : 0;
  // Built before the counts change: the last argument is the number of cows after the card, and
  // would count the new ones twice if it were made later.
  const auto cactus = std::make_shared<TMDCactusPrompt>(CactusTurn(round), banditsAdded, bulletsAdded,
                                                        cowsAdded, data.cows + cowsAdded);
  CommandUtil::Execute(Display(screenController->PopupScope(), cactus));
  data.bandits += banditsAdded;
  data.bullets += bulletsAdded;
  data.cows += cowsAdded;
  PopulateMillbrook();

  while (!cactus->Resolved())
    co_yield NextFrame();
  // Waits for the prompt to close, so the marks drawn above can be seen before the bullets are
  // spent.
  resolveBullets();
  if (cactus->Result() == CactusResult::Wrangle) {
    if (data.wranglingCompetitionYear > 0) {
      // Millbrook scores the cows in town, so the total has to be raised before they are cleared.
      // Outside the competition they leave without scoring.
      data.millbrookWrangleTotal += data.cows;
      UpdateWrangleScoreboard();
    }
    data.cows = 0;
  }
  DepopulateMillbrook();
  ++data.currentRound;
  // On entering the last round of chapter 4, a choice still open here is answered with 0 and
  // closed. This comes before `RefreshEvents`, so the conditions already see it as completed.
  if (data.chapterNumber == 4 && data.currentRound == TMDCampaignDataController::kLastRound &&
      !data.IsCompleted("EV_4_01c")) {
    data.SetEventChoice("EV_4_01c", 0);
    data.CompleteEvent("EV_4_01c");
  }
  UpdateYearAndTurn();
  RefreshEvents();
  // Saved after the round has moved on and the town is settled, so a resumed chapter begins with
  // the new round.
  save();
}

void TMDGameplayPromptBehaviour::Event_Menu() {
  // The tutorial covers the menu button, so only the back key gets here while it shows: it closes the
  // tutorial.
  if (tutorialContainer && tutorialContainer->ActiveSelf()) {
    Event_DismissTutorial();
    return;
  }
  // Keeps a repeated press from opening a second menu over the first.
  if (showMenuCommand.IsRunning()) return;
  showMenuCommand = StartRoutine(runMenu());
}

Routine TMDGameplayPromptBehaviour::runMenu() { co_yield Make<TMDMenuFlow>(); }

void TMDGameplayPromptBehaviour::Resolve(int menuResult) {
  if (menuResult != MenuResult::Restart && menuResult != MenuResult::SaveAndQuit) return;
  if (tileReminderAnimator) tileReminderAnimator->SetBool(kShow, false);
  resolveBoard(menuResult == MenuResult::Restart ? GameplayResult::Restart : GameplayResult::SaveAndQuit);
}

void TMDGameplayPromptBehaviour::resolveBoard(int result) {
  // The first result stands: a prompt that is gone or already resolved is left alone.
  if (const Ref<TMDGameplayPrompt> shown = Prompt(); shown && !shown->Resolved()) shown->Resolve(result);
}

}  // namespace tamarind

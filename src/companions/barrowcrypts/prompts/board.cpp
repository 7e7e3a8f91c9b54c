/*
 * Runs the board of a chapter as a set of coroutines around one redraw. A press on an event button
 * carries the event's id to the board, which finds the definition, shows the screens that belong
 * to it, writes the answer into the campaign data and asks for a redraw. The redraw compares the
 * events that the data now allows with the buttons that stand, adds and removes the difference,
 * and then saves. Events that open by themselves are started from inside the redraw, so the two
 * can call each other. Once a way out is chosen, the board gives its result a single time and
 * redraws no more.
 */
#include "companions/barrowcrypts/prompts/board.h"

#include <algorithm>
#include <optional>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "foundation/util/list_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/files.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "shell/prompts/standard_prompts.h"

namespace crypts {
namespace {

using companions::ShowKey;
using Type = EventTypes;
using Utils::ListUtil::Contains;

bool IsChoice(Type type) { return type == Type::ChoicePopup || type == Type::AutoChoicePopup; }

/// A prisoner whose own follow-up has already happened another way.
bool SkipsAsFollowUp(const CryptsCampaignDataController& data) {
  const auto done = [&data](const char* id) { return data.IsCompleted(id); };
  // Either id is enough where two are named: with choice 10 and only PR_27 completed the result is
  // true. A choice that is not listed, such as the -1 that ShowEventPrompt stores to clear it,
  // gives false.
  switch (data.prisonerChoice) {
    case 10:
      return done("PR_26") || done("PR_27");
    case 11:
      return done("PR_24") || done("PR_25");
    case 4:
      return done("xEV_5_21");
    case 9:
      return done("xEV_5_20");
    default:
      return false;
  }
}

}  // namespace

void EventButton::Initialize(const EventDefinition& eventDef, GameplayPromptBehaviour& board) {
  ShowKey(buttonLabel, eventDef.buttonLabelKey);
  eventID = eventDef.eventID;
  gameplayPromptBehaviour = board;
  // With 3 check boxes wanted and 5 in the template, the first three are switched on and the last
  // two off. With none wanted, the boxes stay as the template has them.
  if (eventDef.numCheckboxes >= 1) {
    for (int i = 0; i < std::ssize(checkBoxes); ++i) {
      if (checkBoxes[static_cast<std::size_t>(i)])
        checkBoxes[static_cast<std::size_t>(i)]->SetActive(i < eventDef.numCheckboxes);
    }
  }
  if (eventDef.numActiveChecks >= 1) {
    for (int i = 0; i < std::ssize(checks); ++i) {
      if (checks[static_cast<std::size_t>(i)]) {
        checks[static_cast<std::size_t>(i)]->SetActive(i < eventDef.numCheckboxes - eventDef.numActiveChecks);
      }
    }
  }
  if (detailsButton) detailsButton->SetActive(!eventDef.tileImageNames.empty());
}

void EventButton::Event_OnClick() {
  if (gameplayPromptBehaviour) gameplayPromptBehaviour->EventClicked(eventID);
}

void EventButton::Event_ShowDetails() {
  if (gameplayPromptBehaviour) gameplayPromptBehaviour->EventDetailsClicked(eventID);
}

// The controllers must be set before Refresh, since the redraw reads the data controller without a
// null check.
void GameplayPromptBehaviour::initialize() {
  dataController = CampaignData();
  screenController = Screen();
  if (const auto* chapter = dataController->GetCurrentChapterData(); chapter && chapterText) {
    chapterText->SetText(L::LT(chapter->ChapterNameKey()));
  }
  Refresh();
}

ScopePtr GameplayPromptBehaviour::popupScope() const { return screenController->PopupScope(); }

const EventDefinition* GameplayPromptBehaviour::find(const std::string& eventID) const {
  const CryptsCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  return chapter ? chapter->FindEvent(eventID) : nullptr;
}

// Hiding is not counted: a single show() brings the board back however often it was hidden, so a
// routine that hides it must call show() on the paths that return to play.
void GameplayPromptBehaviour::hide() const {
  if (canvasGroup) canvasGroup->SetActive(false);
}

void GameplayPromptBehaviour::show() const {
  if (canvasGroup) canvasGroup->SetActive(true);
}

// The first result wins. The flag is set before the prompt is resolved, so a second way out does
// nothing, and Refresh and a waiting ShowEventPrompt see that the board is finished.
void GameplayPromptBehaviour::resolve(GameplayResult result) {
  if (resolved) return;
  resolved = true;
  Prompt()->Resolve(result);
}

void GameplayPromptBehaviour::Refresh() {
  if (resolved) return;
  // An event that comes by itself runs at once, and one that is passed over asks for a redraw in the middle
  // of this one, whose list of events to add is then out of date: that redraw follows this one instead.
  if (refreshing) {
    refreshAgain = true;
    return;
  }
  refreshing = true;
  // Clears the flag even when the redraw throws; left set, it would turn later calls of Refresh
  // into mere requests that nobody carries out.
  const runtime::ScopeExit done([this] { refreshing = false; });
  do {
    refreshAgain = false;
    redraw();
  } while (refreshAgain && !resolved);
}

void GameplayPromptBehaviour::redraw() {
  const CryptsCampaignChapterDefinition* chapter = dataController->GetCurrentChapterData();
  // UpdatePortals and UpdateReminderText use the chapter without a check of their own and rely on
  // this return.
  if (!chapter) return;
  ShowKey(roundText, "CRPT.board.round", dataController->currentRound);
  if (eventContainer) {
    RefreshEvents(chapter->ValidEvents(*dataController), *eventContainer);
    if (eventsHeading) eventsHeading->SetActive(showsEvent(*eventContainer));
  }
  if (extrasContainer) {
    RefreshEvents(chapter->ValidExtras(*dataController), *extrasContainer);
    if (extrasEmptyText) extrasEmptyText->SetActive(!showsEvent(*extrasContainer));
  }
  UpdatePortals();
  UpdateReminderText();
  // Play goes on when the disk refuses the chapter: the file keeps the last redraw that it took, and the
  // next redraw tries again.
  try {
    // Saving comes last, so that text-only events completed while the buttons were rebuilt are in
    // the file too. Only an IOException is absorbed here; other exceptions leave the redraw.
    dataController->PersistGameInProgress();
  } catch (const runtime::IOException& error) {
    Log::Error(fmt::format("The chapter could not be saved: {}", error.what()), this);
  }
}

// Events that were just done are switched off at once, though they go only at the end of the frame.
bool GameplayPromptBehaviour::showsEvent(const SceneObject& container) {
  return std::ranges::any_of(container.Children(), [](const Ref<SceneObject>& child) {
    return child->ActiveSelf() && child->GetComponent<EventButton>();
  });
}

// Brings one container in line with the events valid now: it sorts the present buttons into kept
// and removed, makes buttons for the newcomers, orders the lot by id, and last moves the
// selection. Buttons that stay are not made anew, so they keep their objects and a selection on
// them.
void GameplayPromptBehaviour::RefreshEvents(const std::vector<const EventDefinition*>& validEvents,
                                            SceneObject& container) {
  // An event done with the keys or the pad gives way to the one that takes its place, which takes the
  // selection too, rather than leaving it to End round, whose next press would end the round.
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
  std::optional<std::size_t> selectedPlace;
  std::vector<const EventDefinition*> kept;
  std::vector<Ref<SceneObject>> removed;
  std::size_t place = 0;
  for (const Ref<SceneObject>& child : container.Children()) {
    const Ref<EventButton> button = child->GetComponent<EventButton>();
    if (!button) continue;
    const auto found = std::ranges::find(validEvents, button->EventID(), &EventDefinition::eventID);
    // Counts only children with an EventButton, so other objects in the container do not shift the
    // remembered place.
    const std::size_t index = place++;
    if (found == validEvents.end()) {
      // The selection may sit on the row itself or on a direct child of it, such as its button.
      if (selected && (selected == child || selected->Parent() == child)) selectedPlace = index;
      removed.push_back(child);
      continue;
    }
    kept.push_back(*found);
    if ((*found)->eventType == Type::Popup || (*found)->eventType == Type::ChoicePopup) {
      if (button->button) button->button->SetInteractable(!(*found)->IsEventDisabled(*dataController));
    }
  }
  for (const Ref<SceneObject>& child : removed) {
    const std::string id = child->GetComponent<EventButton>()->EventID();
    // The switch in EventClicked does nothing for a text-only event, so such an event counts as
    // done when it stops being valid and its button goes.
    if (const EventDefinition* event = find(id); event && event->eventType == Type::TextOnly) {
      dataController->CompleteEvent(id);
    }
    // Switching off takes effect now, which showsEvent and the choice of the next selection below
    // depend on.
    child->SetActive(false);
    Destroy(child);
  }

  std::vector<const EventDefinition*> added;
  for (const EventDefinition* event : validEvents) {
    // Comparing pointers is enough, because the kept entries were taken from this same list.
    if (Contains(kept, event)) continue;
    added.push_back(event);
    if (event->eventType == Type::ReminderOnly) continue;
    // An automatic event gets no button, so it is never among the kept ones and is started again
    // at each redraw while it stays valid. ShowEventPrompt turns the repeat away while the event
    // is queued.
    if (event->eventType == Type::AutoPopup || event->eventType == Type::AutoChoicePopup) {
      StartRoutine(ShowEventPrompt(event));
      continue;
    }
    const auto template_ = buttonTemplates.find(event->buttonTemplate);
    // An event whose template is missing or null simply gets no button. A template that is present
    // must carry an EventButton, which is used unchecked below.
    if (template_ == buttonTemplates.end() || !template_->second) continue;
    SceneObject& made = runtime::Instantiate(*template_->second, container);
    made.SetActive(true);
    const Ref<EventButton> button = made.GetComponent<EventButton>();
    button->Initialize(*event, *this);
    if ((event->eventType == Type::Popup || event->eventType == Type::ChoicePopup) && button->button) {
      button->button->SetInteractable(!event->IsEventDisabled(*dataController));
    }
  }

  // New extras are flagged only while their window is closed, and Event_ToggleExtras takes the
  // flag away on opening.
  if (!added.empty() && &container == extrasContainer.Get() && extrasWindowAnimator && extrasButtonAnimator &&
      !extrasWindowAnimator->GetBool(kExtrasShown)) {
    extrasButtonAnimator->SetBool(kNewExtras, true);
  }

  std::vector<Ref<SceneObject>> children = container.Children();
  std::ranges::stable_sort(children, [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    // Ids compare as text, so xEV_5_20 comes before xEV_5_21, but an id ending in _10 would come
    // before one ending in _9. Children without an EventButton count as an empty id, go to the
    // front and keep their order among themselves.
    const Ref<EventButton> left = a->GetComponent<EventButton>();
    const Ref<EventButton> right = b->GetComponent<EventButton>();
    return (left ? left->EventID() : std::string()) < (right ? right->EventID() : std::string());
  });
  for (int index = 0; index < std::ssize(children); ++index) {
    children[static_cast<std::size_t>(index)]->SetSiblingIndex(index);
  }
  // After the order is set, only live rows with a button remain as candidates for the selection,
  // which is why the button below can be used unchecked.
  std::erase_if(children, [](const Ref<SceneObject>& child) {
    const Ref<EventButton> button = child->GetComponent<EventButton>();
    return !child->ActiveSelf() || !button || !button->button;
  });
  // If the second of three rows goes and nothing is added, place 1 now holds the former third row,
  // which is selected. If the last of two goes, min(1, 0) gives 0 and the remaining row is
  // selected. A remembered place also implies that the event system was there.
  if (selectedPlace && !children.empty()) {
    const Ref<EventButton> next =
        children[std::min(*selectedPlace, children.size() - 1)]->GetComponent<EventButton>();
    events->SetSelectedObject(next->button->sceneObject());
  }
}

void GameplayPromptBehaviour::UpdatePortals() {
  if (!portalButton) return;
  const auto portals = dataController->GetCurrentChapterData()->ValidPortals(*dataController);
  if (portalPanel) portalPanel->SetActive(!portals.empty());
  if (portals.empty()) {
    portalButton->sceneObject().SetActive(false);
    if (portalReminderText) portalReminderText->sceneObject().SetActive(false);
    return;
  }
  // Only the first valid portal is drawn, and ShowPortalPrompts takes the first as well.
  const PortalDefinition& portal = *portals.front();
  const bool disabled = portal.IsPortalDisabled(*dataController);
  portalButton->sceneObject().SetActive(true);
  portalButton->SetInteractable(!disabled);
  if (portalReminderText) {
    portalReminderText->SetText(
        L::LT(disabled || portal.reminderKey.empty() ? portal.disabledKey : portal.reminderKey));
    portalReminderText->sceneObject().SetActive(true);
  }
}

void GameplayPromptBehaviour::UpdateReminderText() {
  const CryptsCampaignChapterDefinition& chapter = *dataController->GetCurrentChapterData();
  std::vector<std::string> keys;
  // Reminders of events fill the labels before those of extras. With 2 keys and 3 labels the third
  // label is hidden; with 4 keys the fourth is not shown, as there is no label for it.
  for (const auto& list : {chapter.ValidEvents(*dataController), chapter.ValidExtras(*dataController)}) {
    for (const EventDefinition* event : list) {
      if (!event->gameplayReminderKey.empty()) keys.push_back(event->gameplayReminderKey);
    }
  }
  if (remindersHeading) remindersHeading->SetActive(!keys.empty());
  for (std::size_t line = 0; line < reminderTexts.size(); ++line) {
    if (!reminderTexts[line]) continue;
    const bool shown = line < keys.size();
    if (shown) reminderTexts[line]->SetText(L::LT(keys[line]));
    reminderTexts[line]->sceneObject().SetActive(shown);
  }
}

void GameplayPromptBehaviour::EventClicked(const std::string& eventID) {
  const EventDefinition* event = find(eventID);
  if (!event) {
    Log::Error("Event definition not found for id: " + eventID, this);
    return;
  }
  // This comes before the switch, so an event with this mark shows the rules first whatever its
  // type.
  if (event->showCollapseRules) {
    StartRoutine(showCollapseRules(event));
    return;
  }
  switch (event->eventType) {
    case Type::Popup:
    case Type::ChoicePopup:
      StartRoutine(ShowEventPrompt(event));
      break;
    case Type::Escape:
      Escape();
      break;
    default:
      break;
  }
}

void GameplayPromptBehaviour::EventDetailsClicked(const std::string& eventID) {
  const EventDefinition* event = find(eventID);
  if (!event) {
    Log::Error("Event definition not found for id: " + eventID, this);
    return;
  }
  StartRoutine(showTileDetails(event));
}

Routine GameplayPromptBehaviour::showTileDetails(const EventDefinition* event) {
  co_yield Display(popupScope(), std::make_shared<EventTileDetailsPrompt>(*event));
}

Routine GameplayPromptBehaviour::showCollapseRules(const EventDefinition* event) {
  hide();
  const auto rules = std::make_shared<CryptsIntPrompt>(dataController->chapterNumber, popupScope(),
                                                       Flavors{"CollapseRules"});
  co_yield Display(popupScope(), rules);
  // Only a result of 1 goes on to the event; with another the player is back on the board and the
  // event is still open.
  if (rules->Result() == 1) StartRoutine(ShowEventPrompt(event));
  show();
}

// The definition is held by pointer while the screen is up, so the chapter's data must outlive the
// wait.
Routine GameplayPromptBehaviour::ShowEventPrompt(const EventDefinition* event) {
  CryptsCampaignDataController& data = *dataController;
  // Stops a second copy of a screen that is already up, for instance when a redraw starts an
  // automatic event again.
  if (data.IsQueued(event->eventID)) co_return;
  const bool isPrisoner = event->HasFlavor("PrisonerChoice");
  if (isPrisoner) hide();
  if (SkipsAsFollowUp(data)) {
    data.prisonerChoice = -1;
    data.CompleteEvent(event->eventID);
    show();
    Refresh();
    co_return;
  }

  const auto prompt = std::make_shared<EventPrompt>(*event);
  data.QueueEvent(event->eventID);
  co_yield Display(popupScope(), prompt);
  // The event must leave the queue before the Refresh at the end; otherwise an automatic event
  // that needs another choice would be turned away when the redraw starts it again.
  data.DequeueEvent(event->eventID);
  if (resolved) co_return;
  const int choice = prompt->Result();
  // A negative result means no answer: nothing is recorded, and the event stays open.
  if (choice < 0) {
    show();
    co_return;
  }
  if (IsChoice(event->eventType)) {
    data.SetEventChoice(event->eventID, choice);
    if (isPrisoner) data.prisonerChoice = choice;
    const std::vector<int>& made = data.eventChoices.at(event->eventID);
    // Choice 12 on a prisoner event calls for one more. With numChoices 1, picking 12 leaves one
    // made and two needed, so the event stays open until a second choice is recorded.
    const int needed = event->numChoices + (isPrisoner && Contains(made, 12) ? 1 : 0);
    if (std::ssize(made) == needed) data.CompleteEvent(event->eventID);
  } else {
    data.prisonerChoice = -1;
    data.CompleteEvent(event->eventID);
  }
  show();
  Refresh();
}

void GameplayPromptBehaviour::Event_EndTurn() { StartRoutine(ShowEndOfTurnPrompts()); }

// The collapse is picked once, before the first screen, and used to the end. This routine changes
// the campaign only after its last screen, so the round's rules still apply while the screens are
// shown.
Routine GameplayPromptBehaviour::ShowEndOfTurnPrompts() {
  CryptsCampaignDataController& data = *dataController;
  const CryptsCampaignChapterDefinition& chapter = *data.GetCurrentChapterData();
  hide();
  const auto collapses = chapter.ValidCollapses(data);
  const CollapseDefinition* collapse = collapses.empty() ? nullptr : collapses.front();
  // A skipped collapse that is not delayed has no screen of its own here, but it is still passed
  // to the trash screen and recorded below. A delayed one follows the trash screen.
  if (collapse && !collapse->isDelayed && !collapse->isSkip) {
    co_yield Display(popupScope(), std::make_shared<CollapsePrompt>(*collapse));
  }
  if (!chapter.ValidRageIncreases(data).empty()) {
    using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;
    co_yield Display(popupScope(),
                     std::make_shared<FlavoredDismissablePrompt>(nullptr, Flavors{"RageIncrease"}));
  }
  co_yield Display(popupScope(), std::make_shared<TrashCardsPrompt>(collapse));
  if (collapse && collapse->isDelayed) {
    co_yield Display(popupScope(), std::make_shared<CollapsePrompt>(*collapse));
  }
  // Recorded also when there was no collapse, then as an empty value. These changes must precede
  // Refresh, which draws and saves the new round: ending round 3 draws round 4.
  data.CollapseShown(collapse ? std::optional(collapse->collapseID) : std::nullopt);
  data.portalUsedThisRound = false;
  data.currentRound += 1;
  Refresh();
  show();
}

void GameplayPromptBehaviour::Event_PortalClicked() { StartRoutine(ShowPortalPrompts()); }

Routine GameplayPromptBehaviour::ShowPortalPrompts() {
  CryptsCampaignDataController& data = *dataController;
  const auto portals = data.GetCurrentChapterData()->ValidPortals(data);
  // The list is read afresh at the press, and with no valid portal nothing happens.
  if (portals.empty()) co_return;
  const PortalDefinition* portal = portals.front();
  co_yield Display(popupScope(), std::make_shared<PortalPrompt>(*portal));
  // Completion is recorded once per portal, while the mark for the round is set at each use and
  // cleared by ShowEndOfTurnPrompts.
  if (!data.IsCompleted(portal->portalID)) data.CompleteEvent(portal->portalID);
  data.portalUsedThisRound = true;
}

void GameplayPromptBehaviour::Event_Settings() { StartRoutine(ShowSettingsPrompt()); }

Routine GameplayPromptBehaviour::ShowSettingsPrompt() {
  const auto menu = std::make_shared<CryptsSettingsPrompt>(Flavors{"BarrowMenuCrypts"});
  co_yield Display(popupScope(), menu);
  switch (menu->Result()) {
    case SettingsPromptResult::SaveAndQuit:
      resolve(GameplayResult::SaveAndQuit);
      break;
    case SettingsPromptResult::Restart:
      resolve(GameplayResult::Restart);
      break;
    case SettingsPromptResult::Instructions:
      // The instructions run as a routine of their own while this one ends, and going back from
      // there starts the settings anew, so the two menus replace each other instead of nesting.
      StartRoutine(ShowInstructionsPrompt());
      break;
    case SettingsPromptResult::Close:
      break;
    default:
      throw ArgumentException("The menu gave an unknown result.");
  }
}

Routine GameplayPromptBehaviour::ShowInstructionsPrompt() {
  static constexpr std::array<const char*, 3> kPages{"RivalInfoCrypts", "CollapseRules",
                                                     "InstructionsCrypts"};
  const int chapter = dataController->chapterNumber;
  while (true) {
    const auto menu =
        std::make_shared<CryptsIntPrompt>(chapter, popupScope(), Flavors{"BarrowInstructionsMenuCrypts"});
    co_yield Display(popupScope(), menu);
    const int choice = menu->Result();
    // -1 leads back to the settings, 0 to 2 pick a page, and other numbers return to the board.
    // Choice 1, for example, opens CollapseRules.
    if (choice == -1) {
      StartRoutine(ShowSettingsPrompt());
      co_return;
    }
    if (choice < 0 || choice >= std::ssize(kPages)) co_return;
    hide();
    const auto page = std::make_shared<CryptsIntPrompt>(chapter, popupScope(),
                                                        Flavors{kPages[static_cast<std::size_t>(choice)]});
    co_yield Display(popupScope(), page);
    show();
    // A page closed with -1 goes round the loop to the menu again; another result ends at the
    // board.
    if (page->Result() != -1) co_return;
  }
}

void GameplayPromptBehaviour::Event_GameOver() { StartRoutine(ConfirmGameOver()); }

Routine GameplayPromptBehaviour::ConfirmGameOver() {
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "confirm.game.over.title", "confirm.game.over.body", "confirm.game.over.confirm",
      "confirm.game.over.cancel", Flavors{kFlavor});
  co_yield Display(Screen().PopupScope(), question);
  // Two screens stand before the end of the game: refusing the first, or closing the second
  // without an answer, leaves the chapter in play.
  if (!question->Result()) co_return;
  const auto status = std::make_shared<PlayerStatusPrompt>();
  co_yield Display(popupScope(), status);
  switch (status->Result()) {
    case PlayerStatus::Died:
      resolve(GameplayResult::Died);
      break;
    case PlayerStatus::Rescued:
      resolve(GameplayResult::Rescued);
      break;
    case PlayerStatus::Invalid:
      // Closed without an answer.
      break;
    default:
      throw ArgumentException("The status screen gave an unknown answer.");
  }
}

void GameplayPromptBehaviour::Event_ToggleExtras() {
  if (!extrasWindowAnimator) return;
  // The animator's own flag is the record of whether the window is open; the board keeps no copy.
  const bool open = !extrasWindowAnimator->GetBool(kExtrasShown);
  extrasWindowAnimator->SetBool(kExtrasShown, open);
  if (open && extrasButtonAnimator) extrasButtonAnimator->SetBool(kNewExtras, false);
}

void GameplayPromptBehaviour::Event_Back() {
  if (extrasWindowAnimator && extrasWindowAnimator->GetBool(kExtrasShown)) {
    Event_ToggleExtras();
  } else {
    Event_Settings();
  }
}

}  // namespace crypts

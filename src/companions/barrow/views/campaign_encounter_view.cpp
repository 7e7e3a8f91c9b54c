/*
 * Draws a campaign encounter and turns the player's clicks into changes to it. The event list, the
 * ally bar and the table subscribe to the encounter's onChanged, only mark themselves dirty there,
 * and redraw in a later Update, so several changes in one frame cost one pass. Clicks go the other
 * way: an entry hands its event to the list, the list to the table, and the table changes the
 * encounter and marks the data manager dirty. Table, help and ally bar take turns in front through
 * the "In" and "Out" triggers of their animators.
 */
#include "companions/barrow/views/campaign_encounter_view.h"

#include <algorithm>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/rules/ally_triggers.h"
#include "companions/barrow/rules/draws.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/solo.h"
#include "engine/screen/platform_util.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

bool OnDesktop() {
  namespace platform = hfi::core::platformdependent;
  return platform::PlatformUtil::CurrentPlatform() == platform::QivPlatformUtil::DESKTOP;
}

/// The localized key, or the fallback key's text when the key has none.
std::string TextOr(const std::string& key, const std::string& fallback) {
  const std::string text = L::LT(key);
  // A key without a text comes back unchanged, which is how it is recognised; a text spelled
  // exactly like its key would count as absent too.
  return text == key ? L::LT(fallback) : text;
}

/// "In" or "Out", dropping the other if it has not been taken yet, so that a late one cannot undo this.
void Fire(runtime::Animator& animator, std::string_view trigger) {
  // Any name but "In" takes back a waiting "In", so this fits animators whose triggers are just
  // this pair.
  animator.ResetTrigger(trigger == "In" ? "Out" : "In");
  animator.SetTrigger(trigger);
}

}  // namespace

// Keeps the event as a bare pointer, so the event has to outlive the entry. Nothing is drawn until
// Refresh is called.
void CampaignEventView::Init(CampaignEvent& event, CampaignEventViewController& shownIn) {
  evt = &event;
  list = shownIn;
}

// Both styles go off first, so that an entry whose style has changed does not keep the old one
// showing. A Notification gets a label and no button; every other style gets the pair of buttons,
// of which isEnabled shows exactly one.
void CampaignEventView::Refresh() {
  buttonStyle->SetActive(false);
  notificationStyle->SetActive(false);
  const std::string& name = evt->data->eventName;
  // On desktop a name such as "open.door" is first tried as "open.door.desktop", and "open.door"
  // itself is used when that has no text.
  const std::string text = OnDesktop() ? TextOr(name + ".desktop", name) : L::LT(name);
  if (evt->data->style == CampaignEventStyle::Notification) {
    notificationStyle->SetActive(true);
    notificationLabel->SetText(text);
    return;
  }
  buttonStyle->SetActive(true);
  enabledButton->SetActive(evt->isEnabled);
  disabledButton->SetActive(!evt->isEnabled);
  buttonLabel->SetText(text);
  disabledLabel->SetText(text);
}

void CampaignEventView::OnClick() {
  if (list && evt) list->OnEventCompleted(*evt);
}

void CampaignEventView::OnDisabledClick() {
  Log::Info("[CampaignEventView] disable clicked!!");
  Screen().okDialog({}, "event.disabled.in.location.title", "event.disabled.in.location.body", "OK");
}

// Needs a campaign in progress, which is read without a check. The mark at the end draws the
// events that were there before the subscription, since no change will announce them.
void CampaignEventViewController::Start() {
  encounter = Data().campaignInProgress->encounter;
  changed = encounter->onChanged.Subscribe([this] { MarkDirty(); });
  noEventsNotice->SetActive(false);
  MarkDirty();
}

void CampaignEventViewController::Update() {
  // The mark is cleared before drawing, so a change that arrives during the loop asks for another
  // pass instead of being lost.
  if (!std::exchange(dirty, false) || !encounter) return;
  for (const SoloCampaignEncounter::EventPtr& event : encounter->events) {
    // viewMap, keyed by the event's address, tells the cases apart: a listed event without an
    // entry gets one, a listed event with an entry is refreshed, and an entry whose event is no
    // longer listed goes.
    const auto found = viewMap.find(event.get());
    if (event->IsListed()) {
      if (found == viewMap.end()) {
        CampaignEventView& view = Instantiate(*viewTemplate, container);
        view.sceneObject().SetActive(true);
        view.Init(*event, *this);
        viewMap.emplace(event.get(), view);
        view.Refresh();
      } else {
        found->second->Refresh();
      }
    } else if (found != viewMap.end()) {
      Destroy(found->second->sceneObject());
      // The loop walks the encounter's events, not viewMap, so erasing here upsets no iterator in
      // use. The entry has to leave the map along with its object, or a later pass would refresh a
      // destroyed view.
      viewMap.erase(found);
    }
  }
  noEventsNotice->SetActive(viewMap.empty());
}

void CampaignEventViewController::OnEventCompleted(CampaignEvent& evt) {
  if (parent) parent->OnEventCompleted(evt);
}

bool CampaignHelpView::IsOpen() const { return anim->IsInState("In"); }

void ObjectiveInfoView::Start() {
  const CampaignPtr& campaign = Data().campaignInProgress;
  if (!campaign || !campaign->encounter) return;
  infoText->SetText(L::LT(campaign->encounter->data->helpText));
  infoContainer->Load(campaign->encounter->data->objectiveArt);
}

// The animator's bool is itself the open state, and IsOpen reads the same one, so there is no
// second flag to keep in step.
void ObjectiveInfoView::ToggleView() { anim->SetBool(kOpenParam, !anim->GetBool(kOpenParam)); }

bool ObjectiveInfoView::IsOpen() const { return anim->GetBool(kOpenParam); }

void AllyIconView::Init(const AllyData* d, AllyView& p) {
  data = d;
  parent = p;
  picture->Load(data->icon);
  nameLabel->SetText(L::LT(data->allyName));
}

void AllyIconView::InitCard(const AllyData* d) {
  data = d;
  picture->Load(data->image);
  nameLabel->SetText(L::LT(data->allyName));
}

void AllyIconView::OnClick() {
  if (parent) parent->onIconClicked(*this);
}

void AllyView::Awake() {
  if (!anim) anim = GetComponent<runtime::Animator>();
}

void AllyView::Start() {
  campaign = Data().campaignInProgress;
  encounter = campaign->encounter;
  changed = encounter->onChanged.Subscribe([this] { MarkDirty(); });
  MarkDirty();
}

void AllyView::Update() {
  if (!std::exchange(dirty, false) || !encounter) return;
  for (const AllyData* ally : encounter->allies) {
    // Icons made earlier in this same loop are in views as well, so an ally that is listed twice
    // still gets a single icon.
    if (std::ranges::any_of(views, [&](const Ref<AllyIconView>& view) { return view->data == ally; })) {
      continue;
    }
    AllyIconView& view = Instantiate(*iconTemplate, ally->altLayout ? altIconContainer : iconContainer);
    view.sceneObject().SetActive(true);
    view.Init(ally, *this);
    views.emplace_back(view);
    // The order of the test matters: an ally with altLayout stops it before MarkShown, so it
    // neither opens the tutorial nor uses up its key.
    if (!ally->altLayout && MarkShown(campaign->dialogsShown, allyTutorialKey)) {
      showTutorial();
      Data().MarkDirty();
    }
  }
  bar->SetActive(!views.empty());
}

void AllyView::showTutorial() { anim->SetBool("Tutorial", true); }

void AllyView::hideTutorial() { anim->SetBool("Tutorial", false); }

// selectedView is both the ally that onInfoViewClicked will use and the sign, read by the table's
// back key, that a card is open. The bar stays out until onInfoViewClicked brings it back.
void AllyView::onIconClicked(AllyIconView& view) {
  hideTutorial();
  selectedView = view;
  allyImage->Load(view.data->image);
  allyLabel->SetText(L::LT(view.data->infoText));
  Log::Info("[AllyView] button:" + view.data->buttonText);
  buttonLabel->SetText(L::LT(view.data->buttonText));
  Fire(*anim, "Out");
}

void AllyView::onInfoViewClicked(int retVal) {
  if (retVal == 0 && selectedView) {
    const AllyData* ally = selectedView->data;
    const Ref<CampaignMessageDialog> message =
        Screen().ShowPopup<CampaignMessageDialog>(Screen().campaignMessageName);
    // The card is made inside the message's own container before InitDynamicIcon runs, which then
    // clears that container of everything except the card it is given.
    AllyIconView& card = Instantiate(*cardIconTemplate, message->iconContainer);
    card.InitCard(ally);
    message->InitDynamicIcon(ally->confirmationTextTitle, ally->confirmationText, card.sceneObject());
    // The ally and its icon have to go together. If only the icon went, the next pass of Update
    // would find the ally without one and make it again.
    encounter->RemoveAlly(ally);
    std::erase(views, selectedView);
    Destroy(selectedView->sceneObject());
    Data().MarkDirty();
  }
  // Cleared only now, because the lines above still need it to find the icon in views and destroy
  // it. Closing without using the ally ends here as well, with the icon left in place.
  selectedView = nullptr;
  Fire(*anim, "In");
}

// Subscribes before the GameBegin trigger runs, so that messages and ally choices raised by it
// find their dialogs.
void CampaignSoloEncounterView::Start() {
  BarrowDataManager& data = Data();
  const CampaignPtr campaign = data.campaignInProgress;
  encounter = campaign->encounter;
  SoloCampaignEncounter& played = *encounter;
  subscriptions.push_back(played.onChanged.Subscribe([this] { dirty = true; }));
  allyView->sceneObject().SetActive(true);
  subscriptions.push_back(played.onMessage.Subscribe([](const CampaignMessage& message) {
    Screen().ShowPopup<CampaignMessageDialog>(Screen().campaignMessageName)->Init(message);
  }));
  subscriptions.push_back(played.onAllyChoice.Subscribe([](const AllyChoice& choice) {
    const Ref<SelectAllyDialog> dialog = Screen().ShowPopup<SelectAllyDialog>(Screen().selectAllyDialogName);
    dialog->Init(choice.allies);
    // The answer comes after this handler has returned, so onChosen is captured by value rather
    // than through choice. The return value is not looked at: closing the dialog hands over
    // whichever ally is selected, which is null if none was offered.
    dialog->onConfirmClose = [onChosen = choice.onChosen](companions::UIView& view, int /*returnValue*/) {
      if (onChosen) onChosen(dynamic_cast<SelectAllyDialog&>(view).selectedAlly);
      return true;
    };
  }));

  chapterLabel->SetText(L::LT(played.data->encounterName));
  hfi::core::input::StartKeysAt(sceneObject(), endTurnButton);
  dirty = true;
  // A turn of -1 marks a chapter that has not begun. The trigger runs while it is still -1, then
  // it becomes 0, so opening the same chapter again does not run GameBegin twice.
  if (played.currentTurn == -1) {
    played.ExecuteTrigger(Trigger::GameBegin);
    played.currentTurn = 0;
    data.MarkDirty();
    // The first chapter of a campaign begins with how to play it; the table comes in when that closes.
    if (campaign->encounters.size() == 1) {
      Fire(*helpView->anim, "In");
      return;
    }
  }
  Fire(*animator, "In");
  AskOpenAllyChoices(played);
}

void CampaignSoloEncounterView::OnDestroy() { subscriptions.clear(); }

bool CampaignSoloEncounterView::IsIn() const {
  return animator->IsInState("In") && allyView->anim->IsInState("In");
}

void CampaignSoloEncounterView::Update() {
  if (!dirty || !encounter) return;
  dirty = false;
  refreshBoard();
}

void CampaignSoloEncounterView::refreshBoard() {
  boardView->MarkDirty();
  // Turns are counted from 0 but shown from 1: currentTurn 0 reads as turn 1.
  turnLabel->SetText(L::LT("campaign.turn", encounter->currentTurn + 1));
}

void CampaignSoloEncounterView::showHelp() {
  Fire(*animator, "Out");
  Fire(*helpView->anim, "In");
}

void CampaignSoloEncounterView::onHelpViewComplete() {
  Fire(*animator, "In");
  Fire(*helpView->anim, "Out");
}

void CampaignSoloEncounterView::ToggleObjective() { objectiveView->ToggleView(); }

// The order decides what one press closes. With both the help and the objective open, the first
// press closes the help and the next one the objective. An ally's card is closed with 1, which
// does not use the ally.
void CampaignSoloEncounterView::onBackKey() {
  if (helpView && helpView->IsOpen()) {
    onHelpViewComplete();
  } else if (allyView && allyView->selectedView) {
    allyView->onInfoViewClicked(1);
  } else if (objectiveView && objectiveView->IsOpen()) {
    ToggleObjective();
  } else if (IsIn()) {
    // An enemy event, or the table on its way in, has a way on of its own.
    OnOptionsMenuButtonClicked();
  }
}

// A completed encounter takes no more moves. The table marks itself dirty here, so the board is
// redrawn whether or not MoveTo announces a change.
void CampaignSoloEncounterView::OnMove(const BoardPieceData* piece) {
  if (!encounter || encounter->completed) return;
  encounter->MoveTo(piece);
  Data().MarkDirty();
  dirty = true;
}

void CampaignSoloEncounterView::OnEventCompleted(CampaignEvent& evt) {
  if (runClickGuard() || encounter->completed) return;
  encounter->CompleteEvent(evt);
  Data().MarkDirty();
  boardView->OnEventCompleted();
  dirty = true;
}

// Ends the turn and leads to an enemy event, directly or after the rage message. A click is
// dropped while an enemy event is still up, so a turn cannot be counted twice over it.
void CampaignSoloEncounterView::OnTurnCompleted() {
  if (runClickGuard() || enemyEventView) return;
  encounter->currentTurn += 1;
  // The comparison uses the raised count, which starts at 0. Ending the turn shown as 3 takes
  // currentTurn from 2 to 3, so an entry of 3 matches, and the label then reads 4.
  if (Contains(encounter->data->turnsToIncrementRage, encounter->currentTurn)) {
    const Ref<CampaignMessageDialog> dialog =
        Screen().ShowPopup<CampaignMessageDialog>(Screen().campaignMessageName);
    dialog->Init({rageTitle, rageMessage, rageIcon});
    // The enemy event waits for the message to close, so the two are not shown over each other.
    // The table is held by a Ref and tested, as it may have gone by then.
    dialog->onConfirmClose = [view = Ref(*this)](companions::UIView& /*dialog*/, int /*returnValue*/) {
      if (view) view->showEnemyEvent();
      return true;
    };
  } else {
    showEnemyEvent();
  }
  Data().MarkDirty();
  dirty = true;
}

void CampaignSoloEncounterView::showEnemyEvent() {
  auto& events = Data().campaignInProgress->data->enemyEvents;
  const EnemyEventData* drawn = PickByWeight(events, &EnemyEventData::weight);
  // With nothing drawn the table stays in front and enemyEventView stays null, so the next turn
  // can still be ended.
  if (!drawn) return;
  // Held in a member because the view is handed the object and not the shared pointer, so
  // something here has to keep it alive while the step is shown.
  enemyEvent = ToEvent(*drawn);
  EnemyEventView& view = Instantiate(*enemyEventTemplate, enemyEventContainer);
  view.sceneObject().SetActive(true);
  view.Init(*enemyEvent);
  view.onGameViewComplete = [screen = Ref(*this)](GameView& /*step*/) {
    if (screen) screen->onEnemyEventComplete();
  };
  enemyEventView = view;
  Fire(*animator, "Out");
}

void CampaignSoloEncounterView::onEnemyEventComplete() {
  if (enemyEventView) Destroy(enemyEventView->sceneObject());
  // Clearing this is what lets OnTurnCompleted accept clicks again.
  enemyEventView = nullptr;
  Fire(*animator, "In");
}

void CampaignSoloEncounterView::OnOptionsMenuButtonClicked() {
  Screen().ShowPopup<CampaignEncounterOptionsMenu>(Screen().campaignOptionsMenuName);
}

// The chapter's dialogs

void CampaignMessageDialog::Init(const CampaignMessage& message) {
  ConfirmDialog::Init(message.title, message.message, "continue", "", {});
  iconLabel->SetText(message.icon.empty() ? "" : fmt::format("<icon={}>", message.icon));
  iconLabel->sceneObject().SetActive(!message.icon.empty());
  // Removes what is left in the container, such as a card placed there for InitDynamicIcon, so
  // that it does not stand beside the icon named by key.
  for (const Ref<SceneObject>& shown : iconContainer->Children()) {
    Destroy(shown);
  }
}

// The icon must already exist when this is called, and it is the one child of the container that
// the loop spares.
void CampaignMessageDialog::InitDynamicIcon(const std::string& title, const std::string& message,
                                            SceneObject& icon) {
  ConfirmDialog::Init(title, message, "continue", "", {});
  iconLabel->sceneObject().SetActive(false);
  for (const Ref<SceneObject>& shown : iconContainer->Children()) {
    if (shown.Get() != &icon) Destroy(shown);
  }
  icon.SetActive(true);
}

void SelectAllyView::Init(const AllyData* shown, SelectAllyDialog& dialog) {
  ally = shown;
  controller = dialog;
  picture->Load(ally->image);
  nameLabel->SetText(L::LT(ally->allyName));
}

void SelectAllyView::SetSelected(bool value) {
  selected = value;
  anim->SetBool("Selected", value);
}

void SelectAllyView::OnClick() {
  if (controller) controller->OnClick(*this);
}

// The first ally is selected from the start, so confirming at once still gives an answer. With an
// empty list selectedAlly stays null.
void SelectAllyDialog::Init(const std::vector<const AllyData*>& allies) {
  ConfirmDialog::Init("select.ally.title", "select.ally.body", "", "", {});
  for (const AllyData* ally : allies) {
    SelectAllyView& option = Instantiate(*optionTemplate, optionContainer);
    option.sceneObject().SetActive(true);
    option.Init(ally, *this);
    option.SetSelected(false);
    hfi::core::input::LeadDownTo({option.GetComponent<runtime::Selectable>()}, {confirmButton});
    if (!selectedView) {
      option.SetSelected(true);
      selectedView = option;
      selectedAlly = ally;
    }
  }
}

// Clicking the selected option again changes nothing. Otherwise the old one is switched off before
// the new one goes on, which keeps exactly one selected.
void SelectAllyDialog::OnClick(SelectAllyView& view) {
  if (view.selected) return;
  if (selectedView) selectedView->SetSelected(false);
  view.SetSelected(true);
  selectedView = view;
  selectedAlly = view.ally;
}

void CampaignEncounterOptionsMenu::Start() {
  sc = Data().campaignInProgress;
  sce = sc ? sc->encounter : nullptr;
}

// Both answers end the chapter: 0 as Lost and 1 as Surfaced. Any other value leaves it running.
void CampaignEncounterOptionsMenu::OnGameLostClicked() {
  Screen().confirmDialogWithClose(
      [menu = Ref(*this)](companions::UIView& /*dialog*/, int returnValue) {
        if (!menu || !menu->sce || (returnValue != 0 && returnValue != 1)) return true;
        // The encounter is copied out first, so that nothing is read from the menu after it has
        // been closed.
        const CampaignEncounterPtr ended = menu->sce;
        menu->closeModal(0);
        ended->CompleteEncounter(returnValue == 0 ? PlayerStatus::Lost : PlayerStatus::Surfaced);
        return true;
      },
      "campaign.confirm.game.died.title", "campaign.confirm.game.died.body", "campaign.confirm.game.died.ok",
      "campaign.confirm.game.died.cancel");
}

// Only 0 restarts. The campaign is copied out before the menu closes, then the encounter is reset
// before the campaign is continued and its view shown, so that the view starts from the reset
// chapter.
void CampaignEncounterOptionsMenu::OnRestartClicked() {
  Screen().confirmDialog(
      [menu = Ref(*this)](companions::UIView& /*dialog*/, int returnValue) {
        if (returnValue != 0 || !menu || !menu->sc) return true;
        const CampaignPtr campaign = menu->sc;
        menu->closeModal(0);
        Data().ResetCurrentCampaignEncounter(*campaign);
        Data().ContinueCampaign(campaign);
        Screen().Show<SoloCampaignView>(Screen().campaignViewName);
        return true;
      },
      "campaign.confirm.game.restart.title", "campaign.confirm.game.restart.body", "OK", "Cancel");
}

// Only 0 leaves. The campaign is discontinued before the landing screen is shown, so that screen
// no longer finds it in progress.
void CampaignEncounterOptionsMenu::OnSaveAndQuitClicked() {
  Screen().confirmDialog(
      [menu = Ref(*this)](companions::UIView& /*dialog*/, int returnValue) {
        if (returnValue != 0 || !menu) return true;
        menu->closeModal(0);
        Data().DiscontinueCampaign();
        Screen().ShowLanding();
        return true;
      },
      "campaign.confirm.game.save.and.quit.title", "campaign.confirm.game.save.and.quit.body", "OK",
      "Cancel");
}

}  // namespace barrow

/*
 * Runs a multiplayer game from set-up to result. The gameplay container chains its steps through
 * completion callbacks: artifacts set aside for two or three players, a first player drawn, the
 * encounter, then the inherited score sheet and result. During the encounter, chosen events add
 * threat, which can change the monster's mood and lead to an attack. Its routines wait on flags
 * such as eventViewOut and animationComplete, so those must turn true before play goes on. The
 * steps share the game in progress, which the encounter persists as it changes so that a resumed
 * game can pick up from it.
 */
#include "companions/barrow/views/gameplay.h"

#include <algorithm>
#include <cstring>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/view_helpers.h"
#include "content/audio/audio_util.h"
#include "foundation/util/list_util.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/text/markup.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

/// A player's name, or the colour's for a seat that no one on the roster took.
std::string SeatName(const PlayerGameData& player) {
  return player.player == Data().unnamedPlayer ? player.piece->ColorName() : player.player->name;
}

}  // namespace

void DiscardArtifactsView::Init(const std::vector<const ArtifactData*>& artifacts) {
  const GamePtr& game = Data().gameInProgress;
  const bool multiplayer = game && game->encounter;
  // Without an encounter the solo text is used, however many artifacts there are. With one, two
  // artifacts select twoArtifactLoc and a single one oneArtifactLoc.
  const std::string& key = !multiplayer ? soloLoc : artifacts.size() < 2 ? oneArtifactLoc : twoArtifactLoc;
  std::string text = L::LT(key);
  isSpace = std::string_view(Data().edition.contentFolder) == kAdriftEdition.contentFolder;
  if (isSpace) {
    for (const auto& [plain, spaced] : {std::pair{"H1", "H1Space"}, std::pair{"H2", "H2Space"}}) {
      // The search resumes behind the inserted name, seven characters on. "H1Space" itself
      // contains "H1", so searching again from the same place would match it forever.
      for (auto at = text.find(plain); at != std::string::npos;
           at = text.find(plain, at + std::strlen(spaced))) {
        text.replace(at, std::strlen(plain), spaced);
      }
    }
  }
  heading->SetText(text);
  if (game) {
    // Cleared first, so a second Init replaces the list instead of adding to it. Only the keys are
    // kept with the game.
    game->artifactsSetAside.clear();
    for (const ArtifactData* artifact : artifacts)
      game->artifactsSetAside.push_back(artifact->key);
  }
  for (const ArtifactData* artifact : artifacts) {
    SceneObject& shown = Instantiate(*artifactTemplate, artifactContainer);
    shown.SetActive(true);
    ShowArtifact(shown, *artifact);
  }
}

void ChooseFirstPlayerView::Start() {
  const auto& players = Data().gameInProgress->playerData;
  // Drawn anew each time this view starts; the choice is held by the view and not written to the
  // game here.
  startingPlayer = Utils::ListUtil::AtRandom(players);
  figure->Load(startingPlayer->piece->boardMeeple);
  figureAnimator->SetTrigger("Present");
  // SetText reads markup, so a name that happens to contain some is escaped to appear as typed.
  heading->SetText(L::LT("color.is.player", runtime::EscapeMarkup(SeatName(*startingPlayer))));
}

void PlayerEventView::Init(PlayerEvent& shown, EncounterView& view) {
  // Held by address, so the encounter's events must not move or go away while this view uses them.
  event = &shown;
  encounterView = view;
  icon->SetText(fmt::format("<icon={}>", shown.data->eventIcon));
  eventName->SetText(L::LT(shown.data->eventName));
  threatLabel->SetText(L::LT("event.threat", shown.data->threat));
  SetSelected(false);
}

void PlayerEventView::SetSelected(bool value) {
  selected = value;
  button->SetColors(std::nullopt);
  if (const auto look = button->GetComponent<theme::ControlLook>()) look->SetChosen(value);
  anim->SetTrigger(value ? "select" : "deselect");
  // A trigger stays pending until the animator uses it. Clearing the opposite one keeps a quick
  // select and deselect from playing a stale animation afterwards.
  anim->ResetTrigger(value ? "deselect" : "select");
}

void PlayerEventView::SetInteractable(bool value) { button->SetInteractable(value); }

void PlayerEventView::onEventClicked() {
  anim->SetTrigger("Pressed");
  if (encounterView) encounterView->onEventClicked(*this);
}

void MonsterStateView::Show() {
  anim->SetBool("Shown", true);
  if (monsterView) monsterView->animationComplete = false;
}

void MonsterStateView::Hide() { anim->SetBool("Shown", false); }

void MonsterStateView::Attack() { anim->SetTrigger(MonsterView::kAttack); }

// Passed on to the monster view, because eventSelect waits on that view and not on the single
// state.
void MonsterStateView::AnimationComplete() {
  if (monsterView) monsterView->AnimationComplete();
}

void MonsterView::Init(const MonsterData& monster) {
  for (const Ref<MonsterStateView>& state : states) {
    state->monsterView = *this;
    state->picture->Load(monster.ArtFor(state->severity));
    byMood[state->severity] = state;
    state->Hide();
  }
  severity = MonsterSeverity::Calm;
  // Calm has to be among the states, since at() throws when it is missing.
  currentState = byMood.at(severity);
  currentState->Show();
  moodLabel->SetText(L::LT("monster.mood." + ToString(severity)));
}

void MonsterView::SetSeverity(MonsterSeverity mood) {
  // Setting the current mood again does not replay its entrance. A resumed encounter with a calm
  // monster takes this path, as Init has already shown that state.
  if (mood == severity) return;
  const auto next = byMood.find(mood);
  if (next == byMood.end()) return;
  severity = mood;
  currentState->Hide();
  currentState = next->second;
  // Cleared before the new state is shown, so that eventSelect waits for this change and not for
  // one that finished earlier.
  animationComplete = false;
  currentState->Show();
  moodLabel->SetText(L::LT("monster.mood." + ToString(mood)));
}

void MonsterView::Attack() {
  anim->SetTrigger(kAttack);
  if (currentState) currentState->Attack();
}

void MonsterView::Fizzle() { anim->SetTrigger(kFizzle); }

void MonsterView::Out() {
  // Reset before the trigger, so that leave() waits for this exit.
  transitionOutComplete = false;
  anim->SetTrigger(kOut);
}

void EncounterView::Start() {
  encounter = Data().gameInProgress->encounter;
  for (std::size_t slot = 0; slot < encounter->events.size(); ++slot) {
    // Events beyond the available containers are logged and get no view.
    if (slot >= eventViewContainers.size()) {
      Log::Warning("[EncounterView] No place for event " + std::to_string(slot + 1));
      break;
    }
    PlayerEvent& event = encounter->events[slot];
    PlayerEventView& view = Instantiate(*eventTemplate, eventViewContainers[slot]);
    view.sceneObject().SetActive(true);
    view.Init(event, *this);
    hfi::core::input::LeadDownTo({view.button}, {endGameButton});
    eventViews.emplace_back(view);
  }
  if (!eventViews.empty()) hfi::core::input::StartKeysAt(sceneObject(), eventViews.front()->button);
  monsterView = Instantiate(*monsterTemplate, monsterContainer);
  monsterView->sceneObject().SetActive(true);
  monsterView->Init(*encounter->monster.data);
  // Init begins at Calm, so the mood kept in the encounter is applied afterwards.
  monsterView->SetSeverity(encounter->monster.mood);

  if (!encounter->viewShown) {
    Log::Info("[EncounterView] Hot fresh game outta the oven!");
    // Persisted with the encounter, so the help opens by itself the first time and not when the
    // game is resumed.
    encounter->viewShown = true;
    helpShown = true;
    anim->SetTrigger(kHelpIn);
    persist();
    return;
  }
  Log::Info("[EncounterView] Resuming game!");
  // An attack is still set here if the players had not yet dismissed it. It is displayed again
  // without a new roll and without calling Spend.
  if (encounter->monster.currentAttack) {
    displayAttack();
    anim->SetTrigger(kHide);
  }
}

void EncounterView::persist() const { Data().persistGameInProgress(); }

void EncounterView::setEventsInteractable(bool value) {
  for (const Ref<PlayerEventView>& view : eventViews) {
    view->SetInteractable(value);
  }
  for (const Ref<runtime::Button>& tool : tools) {
    tool->SetInteractable(value);
  }
}

// Each click restarts the wait, so several events can be chosen together: the turn begins
// selectWait after the last click. Taking back the only chosen event stops it altogether. Once the
// wait is over the buttons are disabled, so a click cannot cut the turn short.
void EncounterView::onEventClicked(PlayerEventView& view) {
  selectRoutine.Stop();
  view.SetSelected(!view.selected);
  if (std::ranges::any_of(eventViews, [](const Ref<PlayerEventView>& each) { return each->selected; })) {
    selectRoutine = StartRoutine(eventSelect());
  }
}

Routine EncounterView::eventSelect() {
  co_yield WaitForSeconds(selectWait);
  if (std::ranges::none_of(eventViews, [](const Ref<PlayerEventView>& each) { return each->selected; })) {
    co_return;
  }
  // While the monster listens, the way home is all that the keys and the pad can rest on; if it does not
  // strike, they go back to the event that they left.
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  // Read before the buttons are disabled, while the selection can still be on an event.
  const Ref<SceneObject> resting = events ? events->SelectedObject() : nullptr;
  const auto left = std::ranges::find_if(eventViews, [&resting](const Ref<PlayerEventView>& each) {
    return resting == &each->button->sceneObject();
  });
  // If the selection was not on an event, the first event gets the keys back; with no events there
  // is nothing to return to.
  const Ref<runtime::Selectable> keysBack = left != eventViews.end() ? (*left)->button
                                            : eventViews.empty()     ? nullptr
                                                                     : eventViews.front()->button;
  setEventsInteractable(false);
  Monster& monster = encounter->monster;
  for (const Ref<PlayerEventView>& view : eventViews) {
    if (!view->selected) continue;
    view->SetSelected(false);
    monster.AddThreat(view->event->data->threat);
  }
  co_yield WaitForSeconds(0.5F);

  // Worked out after every chosen event has added its threat, so one turn can change the mood only
  // once, and the attack roll below already sees the new threat.
  const MonsterSeverity mood = monster.MoodForSeverity();
  if (mood != monsterView->severity) {
    monster.mood = mood;
    persist();
    monsterView->SetSeverity(mood);
    while (!monsterView->animationComplete) {
      co_yield NextFrame();
    }
  }

  const bool due = encounter->RollAttackIsDue(threatRollPercentModifier);
  // Either roll can come to nothing: no attack may be due, or RollAttack may return none. Both end
  // in a fizzle and give the events back at once.
  const std::shared_ptr<EncounterAttack> attack = due ? monster.RollAttack() : nullptr;
  if (!attack) {
    monsterView->Fizzle();
    setEventsInteractable(true);
    if (keysBack) StartRoutine(keysOffTheWayHomeTo(keysBack));
    // Records whether an attack was due, not whether one came: it is true when one was due but
    // RollAttack returned none.
    encounter->previousActionsTriggeredAttack = due;
    persist();
    co_return;
  }
  // Paid for as it is chosen: a game resumed while the events leave shows the attack again, and must not
  // get it for nothing.
  monster.currentAttack = attack;
  monster.Spend(*attack);
  persist();
  // The events stay disabled from here until onAttackInfoButtonClicked enables them again.
  co_yield showAttack();
}

Routine EncounterView::showAttack() {
  anim->SetTrigger(kOut);
  // The attack waits until the events have left, so that the two are not shown over each other.
  while (!eventViewOut) {
    co_yield NextFrame();
  }
  displayAttack();
  encounter->previousActionsTriggeredAttack = true;
  persist();
}

// Needs currentAttack to be set. A fresh attack and a resumed one both come through here, so
// rolling and paying must stay with the caller.
void EncounterView::displayAttack() {
  const MonsterAttack& attack = *encounter->monster.currentAttack->data;
  monsterView->Attack();
  // Hidden until its text has been laid out, so that it is never seen half set.
  attackInfoLabel->sceneObject().SetActive(false);
  attackInfoLabel->SetText(fmt::format("<size=72>{}</size>\n\n<style=\"{}\">{}</style>",
                                       L::LT(attack.attackName), h2StyleName,
                                       L::LT(attack.effectDescription)));
  anim->SetTrigger(kAttackIn);
  StartRoutine(revealAttackText());
  StartRoutine(keysOffTheWayHomeTo(attackDoneButton));
}

Routine EncounterView::revealAttackText() {
  co_yield NextFrame();
  attackInfoLabel->sceneObject().SetActive(true);
}

void EncounterView::onAttackInfoButtonClicked() {
  if (runClickGuard()) return;
  // Cleared and persisted before the animations start, so a game closed during them does not show
  // the dismissed attack again.
  encounter->monster.currentAttack = nullptr;
  persist();
  anim->SetTrigger(kAttackOut);
  anim->SetTrigger(kIn);
  setEventsInteractable(true);
  if (!eventViews.empty()) StartRoutine(keysOffTheWayHomeTo(eventViews.front()->button));
}

void EncounterView::OnHelpButtonClicked() {
  if (runClickGuard()) return;
  // Must change together with the help animation, as the back key goes by this flag.
  helpShown = true;
  anim->SetTrigger(kHelpIn);
}

void EncounterView::OnHelpViewClicked() {
  if (runClickGuard()) return;
  helpShown = false;
  anim->SetTrigger(kHelpOut);
}

bool EncounterView::handlesBackKeyFirst() {
  if (!helpShown) return false;
  // The key counts as handled even if the click guard ignores this click, so a quick press is not
  // passed on while the help is open.
  OnHelpViewClicked();
  return true;
}

void EncounterView::confirmGameOver() {
  // The answer comes later, when the step may be gone, so the reference is checked before use.
  const auto onAnswer = [view = Ref(*this)](companions::UIView& /*dialog*/, int answer) {
    if (answer == 0 && view) view->StartRoutine(view->leave());
    return true;
  };
  Screen().confirmDialog(onAnswer, "confirm.game.over.title", "confirm.game.over.body",
                         "confirm.game.over.confirm", "confirm.game.over.cancel");
}

// The pending selection is stopped first, so that no new turn starts on the way out. Then the
// events leave, then the monster, and only after both does the step complete, which brings up the
// score sheet.
Routine EncounterView::leave() {
  selectRoutine.Stop();
  setEventsInteractable(false);
  anim->SetTrigger(kEnd);
  while (!eventViewOut) {
    co_yield NextFrame();
  }
  monsterView->Out();
  while (!monsterView->transitionOutComplete) {
    co_yield NextFrame();
  }
  confirmButtonClicked();
}

void EncounterSelectView::StartEncounter() {
  if (runClickGuard()) return;
  // Needs a selected expansion with at least one encounter, because front() is undefined on an
  // empty list. The encounter is set up before the step completes, as the next step reads it on
  // starting.
  Data().InitializeEncounter(Data().selectedExpansion->encounters.front());
  confirmButtonClicked();
}

void GameOverView::Start() {
  const GamePtr& game = Data().gameInProgress;
  headingLabel->SetText(L::LT(game->winningPlayer ? "game.over.victory.title" : "game.over.defeat.title"));
  if (const std::string& sound = game->winningPlayer ? victoryAudio : defeatAudio; !sound.empty()) {
    hfi::core::audio::AudioUtil::Play(sound);
  }
  std::vector<std::shared_ptr<PlayerGameData>> ranked = game->playerData;
  // The stable sort keeps tied players in their original order. The winner then moves to the top
  // whatever the score: with 12, 9 and 15 points and a win for the 12, the rows read 12, 15, 9.
  std::ranges::stable_sort(ranked, std::greater{}, &PlayerGameData::totalScore);
  if (game->winningPlayer) {
    std::erase(ranked, game->winningPlayer);
    ranked.insert(ranked.begin(), game->winningPlayer);
  }
  for (const auto& player : ranked) {
    GameOverPlayerView& row = Instantiate(
        player == game->winningPlayer ? *winnerRowTemplate : *playerRowTemplate, playerViewsContainer);
    row.sceneObject().SetActive(true);
    row.Init(player);
  }
}

// The game was saved before the result was shown, so the back key can simply complete the step.
bool GameOverView::handlesBackKeyFirst() {
  confirmButtonClicked();
  return true;
}

void GameOverPlayerView::Init(const std::shared_ptr<PlayerGameData>& d) {
  data = d;
  // Set as literal text, so a name needs no escaping here.
  playerNameLabel->SetLiteralText(
      d->player == Data().unnamedPlayer ? d->piece->ColorName() + " " + L::LT("player") : d->player->name);
  meepleContainer->Load(d->piece->boardMeeple);
  scoreLabel->SetText(fmt::format("{} {}", d->totalScore, L::LT("points")));
}

void MultiplayerGameplay::displayInitialView() {
  const auto players = std::ssize(Data().gameInProgress->playerData);
  // Two players set two artifacts aside and three set one; any other number goes straight to the
  // choice of first player.
  const int count = players == 2 ? 2 : players == 3 ? 1 : 0;
  if (count > 0) {
    displayDiscardArtifactsView(count);
  } else {
    displayChooseFirstPlayerView(nullptr);
  }
}

void MultiplayerGameplay::displayDiscardArtifactsView(int count) {
  DiscardArtifactsView& step = displaySubView(
      discardArtifactsTemplate,
      [gameplay = Ref(*this)](GameView& view) { gameplay->displayChooseFirstPlayerView(&view); });
  step.Init(Data().getRandomArtifacts(count));
}

void MultiplayerGameplay::displayChooseFirstPlayerView(GameView* /*view*/) {
  displaySubView(chooseFirstPlayerTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayEncounterView(&view); });
}

// The encounter must already be set on the game in progress, since EncounterView dereferences it
// as it starts.
void MultiplayerGameplay::displayEncounterView(GameView* /*view*/) {
  displaySubView(encounterTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayScoreView(&view); });
}

void MultiplayerGameplay::displayEncounterSelectView(GameView* /*view*/) {
  displaySubView(encounterSelectTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayEncounterView(&view); });
}

}  // namespace barrow

/*
 * Runs the solo game on screen: the chain of set-up steps, the encounter with its quests, enemy
 * events and outcomes, and the countdown that ends it. The encounter object holds the state; the
 * view changes it, draws from it and saves it, so that startUp can rebuild the right panel from
 * what was saved. Panels move by animator triggers, and an opposing trigger that is still waiting
 * is dropped before a new one is set. Once the countdown has started, the next-turn button drives
 * its steps instead of quest turns.
 */
#include "companions/barrow/views/solo.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/view_helpers.h"
#include "foundation/util/list_util.h"
#include "input/context/context_creators.h"
#include "runtime/animation/animator.h"
#include "runtime/assets/material.h"
#include "runtime/core/time.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "theme/parts/toned.h"

namespace barrow {
namespace {

using Utils::ListUtil::AtRandom, Utils::ListUtil::NonAllocatingExceptWith, Utils::ListUtil::TakeAtRandom;

constexpr runtime::Color kPipLit{0.88F, 0.65F, 0.24F, 1};
constexpr runtime::Color kPipDark{0.27F, 0.23F, 0.19F, 1};

/// Every outcome icon has its picture here, under its name, whichever box it comes from.
std::string OutcomeArt(const std::string& icon) { return "art/barrow/outcomes/" + icon; }

/// Through its palette colouring when it has one, which would otherwise put its own colour back on the next
/// enable.
void Paint(runtime::Image& image, runtime::Color color) {
  if (const Ref<theme::Toned> toned = image.GetComponent<theme::Toned>()) {
    toned->SetFill(color);
  } else {
    image.SetColor(color);
  }
}

/// A panel's "in" or "out", dropping the other if it has not been taken yet, so that a late one cannot undo
/// it.
void Panel(runtime::Animator& animator, const char* trigger) {
  animator.ResetTrigger(std::string_view(trigger) == SoloEncounterView::kIn ? SoloEncounterView::kOut
                                                                            : SoloEncounterView::kIn);
  animator.SetTrigger(trigger);
}

}  // namespace

// The number is a count, not an index: step 2 lights pips 0 and 1, darkens the others and sets the
// trigger Space2. It is kept in space for showTurnsLeft.
void CountdownTrack::setCountdown(int step) {
  space = step;
  for (std::size_t index = 0; index < pips.size(); ++index) {
    Paint(*pips[index], static_cast<int>(index) < step ? kPipLit : kPipDark);
  }
  if (anim) anim->SetTrigger("Space" + std::to_string(step));
}

// Must run before Start, which picks the cubes' colour by isThreatIcon. With cubes at 2, the first
// two images are shown and the others hidden.
void SoloQuestBonusIcon::Init(const OutcomeIconData& icon) {
  picture->Load(OutcomeArt(icon.icon));
  isThreatIcon = icon.isThreatIcon;
  for (std::size_t index = 0; index < renderers.size(); ++index) {
    renderers[index]->sceneObject().SetActive(static_cast<int>(index) < icon.cubes);
  }
}

void SoloQuestBonusIcon::Start() {
  const PlayerPieceData* piece = Data().getCurrentPlayerPiece();
  if (!piece) return;
  for (const Ref<runtime::Image>& cube : renderers) {
    Paint(*cube, isThreatIcon ? piece->threatCubeColor : piece->cubeColor);
  }
}

// With animators the icon stays until outroComplete destroys it; without them there is no outro to
// wait for.
void SoloQuestBonusIcon::TransitionOut() {
  if (animators.empty()) {
    Destroy(sceneObject());
    return;
  }
  for (const Ref<runtime::Animator>& animator : animators) {
    animator->SetTrigger(kOutro);
  }
}

void SoloQuestBonusIcon::outroComplete() { Destroy(sceneObject()); }

// Wraps the shader time to keep it small: with a duration of 100, a clock at 250.5 gives 50.5. The
// remainder is taken in double and narrowed afterwards, as a large float would lose its fractions.
// A zero duration has no remainder, so nothing is set.
void SafeTime::Update() {
  const double period = duration;
  if (period <= 0) return;
  runtime::Material::SetGlobalFloat(kTime, static_cast<float>(std::fmod(runtime::Time::Now(), period)));
  runtime::Material::SetGlobalFloat(kSlowTime,
                                    static_cast<float>(std::fmod(runtime::Time::Now() * kSlowRate, period)));
}

void ThreatSetupView::Start() {
  const PlayerPieceData* piece = Data().getCurrentPlayerPiece();
  // The threat is red unless the player is, and then blue. Without a piece it is called red and
  // its cubes are white.
  const bool red = piece && piece->key == "red";
  setupLabel->SetText(L::LT("threat.setup.title", red ? "Blue" : "Red"));
  for (const Ref<runtime::Image>& cube : threatCubes) {
    cube->SetColor(piece ? runtime::Color(piece->threatCubeColor) : runtime::Color::White());
  }
  for (const PlayerPieceData& each : Data().Content().pieces) {
    if (each.key == "red") redFigure->Load(each.boardMeeple);
    if (each.key == "blue") blueFigure->Load(each.boardMeeple);
  }
  // Swapped before the trigger is set, so that the trigger goes to the new animator.
  if (red) figures->SetAnimatorForKey("meeple", *blueFigureAnimator);
  figures->SetTriggerForAnimator(kPresent);
}

// Picks the card positions for an event and saves them with the game, so that Init finds the same
// ones when the event is shown again. Positions that the quest bars are taken out first, and if
// fewer remain than cardsToDiscard, the draw ends early. Sorting puts the text in order: 4 and 2
// become 2 and 4.
void EnemyEventDiscardView::drawDiscards(EnemyEvent& event) const {
  std::vector<int> candidates;
  for (const Ref<DiscardCard>& card : cards) {
    candidates.push_back(card->index);
  }
  if (event.quest) NonAllocatingExceptWith(candidates, event.quest->data->invalidDiscards);
  for (int drawn = 0; drawn < event.data->cardsToDiscard && !candidates.empty(); ++drawn) {
    event.discardIndexes.push_back(TakeAtRandom(candidates));
  }
  std::ranges::sort(event.discardIndexes);
  Data().persistGameInProgress();
}

void EnemyEventDiscardView::Init(EnemyEvent& event) {
  const EnemyEventData& data = *event.data;
  titleLabel->SetText(L::LT(data.title));
  if (data.cardsToDiscard < 1) {
    for (const Ref<runtime::Label>& label : {discardLabel, conditionLabel, eventPenaltyLabel}) {
      label->SetText("");
    }
    return;
  }
  if (event.discardIndexes.empty()) drawDiscards(event);
  for (const Ref<DiscardCard>& card : cards) {
    if (!Contains(event.discardIndexes, card->index)) continue;
    Instantiate(*crossMarkTemplate, card->sceneObject()).SetActive(true);
  }
  const auto word = [](int position) { return L::LT("ordinal." + std::to_string(position)); };
  const auto& chosen = event.discardIndexes;
  // Positions 2 and 4 give the two-card text with the words for ordinal.2 and ordinal.4. The list
  // can be empty when the quest bars every card, and then there is no text.
  discardLabel->SetText(chosen.size() == 1   ? L::LT(discardOneLoc, word(chosen[0]))
                        : chosen.size() >= 2 ? L::LT(discardTwoLoc, word(chosen[0]), word(chosen[1]))
                                             : "");
  if (!event.penalty) {
    cardContainer->SetAnchoredPosition({cardContainer->AnchoredPosition().x, noPenaltyCardOffset});
    conditionLabel->SetText("");
    eventPenaltyLabel->SetText("");
    return;
  }
  const auto& conditions = data.conditions;
  conditionLabel->SetText(conditions.empty() ? "" : L::LT(AtRandom(conditions).title));
  eventPenaltyLabel->SetText(L::LT(event.penalty->data->title));
  // An empty place would push the words aside.
  iconContainer->SetActive(!event.penalty->data->icon.icon.empty());
  if (!event.penalty->data->icon.icon.empty()) {
    SoloQuestBonusIcon& icon = Instantiate(*penaltyIconTemplate, iconContainer);
    icon.sceneObject().SetActive(true);
    icon.Init(event.penalty->data->icon);
    // Kept so that onOKClicked can send the icon off.
    penaltyIcon = icon;
  }
}

void EnemyEventDiscardView::onOKClicked() {
  if (runClickGuard()) return;
  if (penaltyIcon) penaltyIcon->TransitionOut();
  penaltyIcon = nullptr;
  anim->SetTrigger("out");
}

void SoloEncounterView::Start() {
  // While the countdown stands over the quest, the keys that lose their place go on with the next turn, and
  // not to the button beside it, which counts the score: the question about heading for home leaves them on
  // that side.
  hfi::core::input::StartKeysAt(sceneObject(), countdownConfirmButton->GetComponent<runtime::Button>());
  hfi::core::input::StartKeysAt(sceneObject(), nextTurnButton);
  StartRoutine(startUp());
}

void SoloEncounterView::persistGame() const { Data().persistGameInProgress(); }

// Clears the other two triggers first: one that the animator has not taken yet could otherwise
// fire later and undo this one.
void SoloEncounterView::quest(const char* trigger) {
  for (const char* other : {kQuestViewIn, kQuestViewOut, kQuestViewHide}) {
    if (other != trigger) anim->ResetTrigger(other);
  }
  anim->SetTrigger(trigger);
  // Whatever stood over the quest is gone: the keys go back to ending the turn.
  if (std::string_view(trigger) == kQuestViewIn) StartRoutine(keysOffTheWayHomeTo(nextTurnButton));
}

// Rebuilds the screen from the saved encounter. A negative currentTurn means that it has not
// begun. Otherwise a started countdown is looked at first, then the quest's outcome, a pending
// enemy event and a pending failure, and with none of these the quest itself comes in.
Routine SoloEncounterView::startUp() {
  // The countdown and outcome panels start out of sight.
  Panel(*countdownViewAnim, kOut);
  Panel(*bonusViewAnim, kOut);
  encounter = Data().gameInProgress->soloEncounter;
  if (encounter->currentTurn < 0) {
    Log::Info("[SoloEncounterView] Starting a fresh game.");
    for (const Ref<runtime::ParticleSystem>& fire : fireFX) {
      fire->emitting = false;
    }
    Panel(*rulesViewAnim, kIn);
    // Comes before updateCurrentQuest, which needs a current quest to describe.
    encounter->Begin();
    persistGame();
    updateCurrentQuest();
    quest(kQuestViewIn);
    co_return;
  }
  Log::Info("[SoloEncounterView] Resuming game! Turn number " + std::to_string(encounter->currentTurn));
  if (encounter->countdownStarted) {
    Log::Info("[SoloEncounterView] countdown turn:" + std::to_string(encounter->countdownTurns));
    co_yield WaitForSeconds(1);
    refreshCountdownTexts();
    startCountdownTrack->setCountdown(encounter->countdownTurns);
    threatAchievedButton->SetActive(false);
    // Once every step has been taken, the closing panel returns; before that, the quest view comes
    // in with its countdown track. If kSteps is 3, a saved count of 3 gives the panel and 2 gives
    // the track.
    if (encounter->countdownTurns >= CountdownTrack::kSteps) {
      Panel(*countdownViewAnim, kIn);
      co_return;
    }
    quest(kQuestViewIn);
    co_yield NextFrame();
    showQuestCountdown();
    Panel(*countdownViewAnim, kOut);
    co_return;
  }
  const SoloQuest& current = *encounter->currentQuest;
  if (current.outcome == SoloQuest::kFailed) {
    showFailure();
  } else if (current.outcome == SoloQuest::kCompleted) {
    Log::Info("[SoloEncounterView] Successful questing!");
    quest(kQuestViewHide);
    // showBonus ends in quest(kQuestViewOut), which drops a hide trigger that is still waiting.
    // The pause gives the animator time to take it.
    co_yield WaitForSeconds(1);
    showBonus();
  } else {
    Log::Info("[SoloEncounterView] quest in progress...resuming our normally scheduled quest.");
    if (encounter->currentEnemyEvent) {
      quest(kQuestViewHide);
      co_yield WaitForSeconds(1);
      showEnemyEvent();
    } else if (encounter->currentFailure) {
      quest(kQuestViewHide);
      co_yield WaitForSeconds(1);
      showFailure();
    } else {
      quest(kQuestViewIn);
    }
  }
  updateCurrentQuest();
}

// Also rebuilds the timer: the old elements go, except the template that lies among them, and one
// is added per turn left. Three turns give three elements; zero or less gives none.
void SoloEncounterView::updateCurrentQuest() {
  const SoloQuest& current = *encounter->currentQuest;
  const int left = current.TurnsLeft();
  questLabel->SetText(L::LT("solo.quest.body", L::LT(current.data->title), left));
  for (const Ref<SceneObject>& element : timerContainer->Children()) {
    if (element != timerElementTemplate) Destroy(element);
  }
  for (int turn = 0; turn < left; ++turn) {
    Instantiate(*timerElementTemplate, timerContainer).SetActive(true);
  }
}

void SoloEncounterView::OnNextTurnClicked() {
  if (runClickGuard()) return;
  if (encounter->countdownStarted) {
    StartRoutine(countdownStep());
    return;
  }
  nextTurn();
}

void SoloEncounterView::nextTurn() {
  Log::Info("[SoloEncounterView] nextTurn");
  encounter->NextTurn();
  updateCurrentQuest();
  if (encounter->currentEnemyEvent) {
    // showEnemyEvent leaves the quest view where it is, so it is sent out here; showFailure does
    // that itself through showOutcome.
    quest(kQuestViewOut);
    showEnemyEvent();
  } else if (encounter->currentFailure) {
    showFailure();
  }
  persistGame();
}

// Needs a current enemy event. The new view is kept in enemyEventView, so that
// onEnemyEventViewComplete can send it off.
void SoloEncounterView::showEnemyEvent() {
  EnemyEventView& view = Instantiate(*enemyEventTemplate, enemyEventViewContainer);
  view.sceneObject().SetActive(true);
  view.Init(*encounter->currentEnemyEvent);
  view.onGameViewComplete = [screen = Ref(*this)](GameView& /*step*/) {
    if (screen) screen->onEnemyEventViewComplete();
  };
  enemyEventView = view;
}

void SoloEncounterView::onEnemyEventViewComplete() {
  if (enemyEventView) enemyEventView->TransitionOut();
  enemyEventView = nullptr;
  // Dismissed before the save, or a resumed game would show the event again.
  encounter->DismissEnemyEvent();
  persistGame();
  quest(kQuestViewIn);
}

void SoloEncounterView::OnCompleteQuestClicked() {
  if (runClickGuard()) return;
  // Completed first, as showBonus reads the result from the encounter.
  encounter->CompleteQuest();
  showBonus();
  persistGame();
}

void SoloEncounterView::showBonus() {
  const auto& bonus = encounter->currentBonus;
  showOutcome("quest.bonus.title", encounter->currentQuest->data->complete,
              bonus ? &bonus->data->icon : nullptr, bonus ? bonus->data->title : "solo.no.bonus");
}

void SoloEncounterView::showFailure() {
  // The conditional makes a PenaltyPtr of its own, which the reference keeps alive until the
  // function ends. With no current failure, or a failure without a penalty, it is null, and the
  // text for no penalty is shown without an icon.
  const PenaltyPtr& penalty = encounter->currentFailure ? encounter->currentFailure->penalty : nullptr;
  showOutcome("quest.failed.title", encounter->currentQuest->data->failed,
              penalty ? &penalty->data->icon : nullptr, penalty ? penalty->data->title : "solo.no.penalty");
}

// Shared by bonus and failure. An icon left from an earlier outcome is destroyed at once, without
// its outro, so that two do not stand together.
void SoloEncounterView::showOutcome(const std::string& heading, const std::string& questText,
                                    const OutcomeIconData* icon, const std::string& outcomeText) {
  questBonusHeadingLabel->SetText(L::LT(heading));
  questOutcomeQuestLabel->SetText(L::LT(questText));
  if (questOutcomeIcon) Destroy(questOutcomeIcon->sceneObject());
  questOutcomeIcon = nullptr;
  if (icon && !icon->icon.empty()) {
    SoloQuestBonusIcon& shown = Instantiate(*bonusIconTemplate, bonusIconContainer);
    shown.sceneObject().SetActive(true);
    shown.Init(*icon);
    questOutcomeIcon = shown;
  }
  questOutcomeBonusLabel->SetText(L::LT(outcomeText));
  Panel(*bonusViewAnim, kIn);
  quest(kQuestViewOut);
}

void SoloEncounterView::OnBonusViewClicked() {
  if (runClickGuard()) return;
  if (questOutcomeIcon) questOutcomeIcon->TransitionOut();
  questOutcomeIcon = nullptr;
  encounter->DismissOutcome();
  // With an event waiting, the quest view stays out until onEnemyEventViewComplete brings it in.
  if (encounter->currentEnemyEvent) {
    showEnemyEvent();
  } else {
    // No event to wait for: the new quest comes in now.
    quest(kQuestViewIn);
  }
  updateCurrentQuest();
  Panel(*bonusViewAnim, kOut);
  persistGame();
}

void SoloEncounterView::onThreatButtonClicked() {
  const auto onAnswer = [screen = Ref(*this)](companions::UIView& /*dialog*/, int answer) {
    if (answer != 0 || !screen) return true;
    // Hidden at once, so that the countdown cannot be started from here a second time.
    screen->threatAchievedButton->SetActive(false);
    screen->encounter->countdownStarted = true;
    screen->quest(kQuestViewOut);
    screen->StartRoutine(screen->countdownStep());
    return true;
  };
  Screen().confirmDialog(onAnswer, "threat.confirm.title", "threat.confirm.body", "ok", "cancel");
}

// The texts go by the count before this step, the track by the count after it. On the first step
// the count is 0: the opening text appears, and half a second later the count becomes 1, one pip
// lights and the game is saved. Refreshing the texts after the increment would put them one step
// ahead.
Routine SoloEncounterView::countdownStep() {
  quest(kQuestViewOut);
  Panel(*countdownViewAnim, kIn);
  refreshCountdownTexts();
  co_yield WaitForSeconds(0.5F);
  ++encounter->countdownTurns;
  startCountdownTrack->setCountdown(encounter->countdownTurns);
  persistGame();
}

// The final text comes at kSteps - 1, because countdownStep has not yet counted the step under
// way. If kSteps is 3, counts 0, 1 and 2 give the first, second and final text. The final one also
// sets gameOver and puts the end button in place of the confirm button.
void SoloEncounterView::refreshCountdownTexts() {
  const int step = encounter->countdownTurns;
  if (step >= CountdownTrack::kSteps - 1) {
    gameOver = true;
    Log::Info("[SoloEncounterView] HIDING BUTTON");
    countdownConfirmButton->SetActive(false);
    if (startCountdownTrack->gameOverButton)
      startCountdownTrack->gameOverButton->sceneObject().SetActive(false);
    if (countdownEndButton) countdownEndButton->SetActive(true);
    startCountdownHeading->SetText(L::LT("countdown.title.step3"));
    startCountdownDescription->SetText(L::LT("countdown.description.step3"));
  } else if (step >= 1) {
    startCountdownHeading->SetText(L::LT("countdown.title.step2"));
    startCountdownDescription->SetText(L::LT("countdown.description.step2"));
  } else {
    startCountdownHeading->SetText(L::LT("countdown.title"));
    startCountdownDescription->SetText(L::LT("countdown.description"));
  }
}

// On the last step this ends the encounter. Before that it goes back to the quest view, which by
// then shows the countdown instead of the quest.
void SoloEncounterView::onCoundownConfirmButtonClicked() {
  if (runClickGuard()) return;
  if (encounter->countdownStarted && gameOver) {
    confirmButtonClicked();
    return;
  }
  if (encounter->countdownStarted) showQuestCountdown();
  quest(kQuestViewIn);
  Panel(*countdownViewAnim, kOut);
  persistGame();
}

// The track is set before showTurnsLeft, which reads its space.
void SoloEncounterView::showQuestCountdown() {
  questTextHeading->sceneObject().SetActive(false);
  questCompletedButton->SetActive(false);
  rulesButton->SetActive(false);
  timerContainer->SetActive(false);
  questLabel->sceneObject().SetActive(false);
  questCountdownTrack->sceneObject().SetActive(true);
  questCountdownTrack->setCountdown(encounter->countdownTurns);
  showTurnsLeft();
}

void SoloEncounterView::showTurnsLeft() {
  // If kSteps is 3, space 1 leaves 2 turns with the plural s, and space 2 leaves 1 without it.
  const int left = CountdownTrack::kSteps - questCountdownTrack->space;
  questTextDescription->sceneObject().SetActive(true);
  questTextDescription->SetText(L::LT("countdown.turnsleft", left, left == 1 ? "" : "s"));
}

void SoloEncounterView::gameOverCountdownClicked() {
  Log::Info("[SoloEncounterView] gameOverCountdownClicked");
  confirmButtonClicked();
}

// Asks before ending, where gameOverCountdownClicked ends at once.
void SoloEncounterView::confirmGameOver() {
  const auto onAnswer = [screen = Ref(*this)](companions::UIView& /*dialog*/, int answer) {
    if (answer == 0 && screen) screen->confirmButtonClicked();
    return true;
  };
  Screen().confirmDialog(onAnswer, "confirm.game.over.title", "confirm.game.over.body",
                         "confirm.game.over.confirm", "confirm.game.over.cancel");
}

// The fires stop while the rules are up, and onRulesViewClicked lights them again.
void SoloEncounterView::showRules() {
  if (runClickGuard()) return;
  for (const Ref<runtime::ParticleSystem>& fire : fireFX) {
    fire->emitting = false;
  }
  Panel(*rulesViewAnim, kIn);
}

void SoloEncounterView::onRulesViewClicked() {
  if (runClickGuard()) return;
  for (const Ref<runtime::ParticleSystem>& fire : fireFX) {
    fire->emitting = true;
  }
  Panel(*rulesViewAnim, kOut);
}

// Returns true when the key has been used up, here to close the rules; otherwise the key is left
// to whatever comes next.
bool SoloEncounterView::handlesBackKeyFirst() {
  if (!rulesViewAnim->IsInState("In")) return false;
  onRulesViewClicked();
  return true;
}

// Begins the set-up chain, in which the end of one step shows the next: artifacts, secrets,
// dragon, threat, then the encounter and the score.
void SoloGameplay::displayDiscardArtifactsView(int numOfArtifactsToDiscard) {
  DiscardArtifactsView& step =
      displaySubView(discardArtifactsTemplate,
                     [gameplay = Ref(*this)](GameView& view) { gameplay->displayPlaceSecretsView(&view); });
  step.Init(Data().getRandomArtifacts(numOfArtifactsToDiscard));
}

void SoloGameplay::displayPlaceSecretsView(GameView* /*view*/) {
  displaySubView(placeSecretsTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayPlaceDragonView(&view); });
}

void SoloGameplay::displayPlaceDragonView(GameView* /*view*/) {
  displaySubView(placeDragonTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayThreatSetupView(&view); });
}

void SoloGameplay::displayThreatSetupView(GameView* /*view*/) {
  displaySubView(threatSetupTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displaySoloEncounterView(&view); });
}

// A resumed solo game enters the chain here with a null view, so the argument must stay unused.
void SoloGameplay::displaySoloEncounterView(GameView* /*view*/) {
  displaySubView(soloEncounterTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->displayScoreView(&view); });
}

}  // namespace barrow

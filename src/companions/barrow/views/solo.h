#pragma once

#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/barrow/views/game_view.h"
#include "runtime/animation/animator.h"
#include "runtime/render/particle_system.h"
#include "theme/parts/graphics.h"

namespace runtime {
class Animator;
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class SubAnimatorTrigger;

class DiscardArtifactsView;
class GameOverView;
class ScoreEntryView;

/// A row of steps that counts the last turns down.
class CountdownTrack : public Component {
 public:
  static constexpr int kSteps = SoloEncounter::kCountdownSteps;

  /// Also plays "Space" followed by the step.
  void setCountdown(int step);

  Ref<runtime::Animator> anim;
  std::vector<Ref<runtime::Image>> pips;
  /// Beside the next turn, while there is one.
  Ref<runtime::Button> gameOverButton;
  int space = 0;
};

/// The picture of a bonus or a penalty, with the cubes that go with it in the player's colour, or the
/// threat's.
class SoloQuestBonusIcon : public Component {
 public:
  /// The outro's animation removes the icon.
  static constexpr const char* kOutro = "Outro";
  static constexpr int kMostCubes = 5;

  void Init(const OutcomeIconData& icon);
  /// At once when nothing animates it.
  void TransitionOut();
  void outroComplete();

  Ref<theme::PictureView> picture;
  bool isThreatIcon = false;
  std::vector<Ref<runtime::Animator>> animators;
  /// The cubes, of which `Init` shows as many as the icon has.
  std::vector<Ref<runtime::Image>> renderers;

 private:
  void Start() override;
};

/// Keeps the clocks that shaders read, "_SafeTime" and "_SafeTimeSlow", going round within `duration`
/// seconds, so that they stay small however long the app runs.
class SafeTime : public Component {
 public:
  static constexpr const char* kTime = "_SafeTime";
  static constexpr const char* kSlowTime = "_SafeTimeSlow";
  static constexpr double kSlowRate = 0.025;

  float duration = 1;

 private:
  void Update() override;
};

/// Says which colour the threat cubes are.
class ThreatSetupView : public GameView {
 public:
  /// The figure that the threat uses steps in: `figures` knows it as "meeple", the red one unless the
  /// player is red, when it is the blue one.
  static constexpr const char* kPresent = "meeple:Present";

  Ref<runtime::Label> setupLabel;
  std::vector<Ref<runtime::Image>> threatCubes;
  Ref<SubAnimatorTrigger> figures;
  Ref<theme::PictureView> redFigure;
  Ref<theme::PictureView> blueFigure;
  Ref<runtime::Animator> blueFigureAnimator;

 private:
  void Start() override;
};

/// One card of the row from which enemy events discard.
class DiscardCard : public Component {
 public:
  /// The position that the table gives it, counted from 1.
  int index = 0;
};

/// What the turns show for an enemy event.
class EnemyEventView : public GameView {
 public:
  virtual void Init(EnemyEvent& /*event*/) {}
};

/// An enemy event that takes cards from the row, and may hand out a penalty.
class EnemyEventDiscardView : public EnemyEventView {
 public:
  void Init(EnemyEvent& event) override;
  /// The view leaves first; its animation then completes the step.
  void onOKClicked();
  void outComplete() { confirmButtonClicked(); }

  Ref<runtime::Animator> anim;
  /// Copied onto each card that is to go.
  Ref<SceneObject> crossMarkTemplate;
  std::vector<Ref<DiscardCard>> cards;
  Ref<runtime::RectTransform> cardContainer;
  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> discardLabel;
  Ref<runtime::Label> conditionLabel;
  Ref<runtime::Label> eventPenaltyLabel;
  Ref<SceneObject> iconContainer;
  /// The picture of the penalty is a copy of this.
  Ref<SoloQuestBonusIcon> penaltyIconTemplate;
  /// Where the cards stand when there is no penalty to show below them.
  float noPenaltyCardOffset = 0;
  std::string discardOneLoc = "discard.one.body";
  std::string discardTwoLoc = "discard.two.body";
  Ref<SoloQuestBonusIcon> penaltyIcon;

 private:
  void drawDiscards(EnemyEvent& event) const;
};

/// The turns of a solo game: the quest, what each turn brings, and the countdown at the end.
class SoloEncounterView : public GameView {
 public:
  /// Of the main animator: the quest comes in, leaves, or is gone at once.
  static constexpr const char* kQuestViewIn = "questViewIn";
  static constexpr const char* kQuestViewOut = "questViewOut";
  static constexpr const char* kQuestViewHide = "questViewHide";
  /// Of the countdown, outcome and rules panels.
  static constexpr const char* kIn = "in";
  static constexpr const char* kOut = "out";

  void OnNextTurnClicked();
  void OnCompleteQuestClicked();
  void OnBonusViewClicked();
  void onThreatButtonClicked();
  void onCoundownConfirmButtonClicked();
  void gameOverCountdownClicked();
  void confirmGameOver();
  void showRules();
  void onRulesViewClicked();
  /// The rules close, as their button does.
  bool handlesBackKeyFirst() override;

  Ref<runtime::Animator> anim;
  Ref<runtime::Animator> countdownViewAnim;
  Ref<runtime::Animator> bonusViewAnim;
  Ref<runtime::Animator> rulesViewAnim;
  Ref<runtime::Label> questLabel;
  Ref<SceneObject> timerContainer;
  Ref<SceneObject> timerElementTemplate;
  Ref<runtime::Label> questBonusHeadingLabel;
  Ref<runtime::Label> questOutcomeQuestLabel;
  Ref<runtime::Label> questOutcomeBonusLabel;
  Ref<SceneObject> bonusIconContainer;
  Ref<SoloQuestBonusIcon> bonusIconTemplate;
  Ref<SoloQuestBonusIcon> questOutcomeIcon;
  Ref<SceneObject> enemyEventViewContainer;
  Ref<EnemyEventView> enemyEventTemplate;
  Ref<EnemyEventView> enemyEventView;
  Ref<SceneObject> threatAchievedButton;
  Ref<SceneObject> countdownConfirmButton;
  /// The end of the game, in the main button's place once the last turn is gone.
  Ref<SceneObject> countdownEndButton;
  Ref<SceneObject> rulesButton;
  /// The turn's main choice.
  Ref<runtime::Button> nextTurnButton;
  Ref<SceneObject> questCompletedButton;
  Ref<CountdownTrack> startCountdownTrack;
  Ref<CountdownTrack> questCountdownTrack;
  Ref<runtime::Label> startCountdownHeading;
  Ref<runtime::Label> startCountdownDescription;
  Ref<runtime::Label> questTextHeading;
  Ref<runtime::Label> questTextDescription;
  std::vector<Ref<runtime::ParticleSystem>> fireFX;
  bool gameOver = false;

 private:
  void Start() override;
  Routine startUp();
  void nextTurn();
  void updateCurrentQuest();
  void showEnemyEvent();
  void onEnemyEventViewComplete();
  void showBonus();
  void showFailure();
  void showOutcome(const std::string& heading, const std::string& questText, const OutcomeIconData* icon,
                   const std::string& outcomeText);
  void quest(const char* trigger);
  Routine countdownStep();
  void refreshCountdownTexts();
  void showQuestCountdown();
  void showTurnsLeft();
  void persistGame() const;

  std::shared_ptr<SoloEncounter> encounter;
};

/// A solo game: set-up, the turns, the score sheet and the result.
class SoloGameplay : public ScoredGameplayView {
 public:
  void displayDiscardArtifactsView(int numOfArtifactsToDiscard);
  void displayPlaceSecretsView(GameView* view);
  void displayPlaceDragonView(GameView* view);
  void displayThreatSetupView(GameView* view);
  /// Also resumes a saved game, without a view.
  void displaySoloEncounterView(GameView* view);

  Ref<DiscardArtifactsView> discardArtifactsTemplate;
  Ref<GameView> placeSecretsTemplate;
  Ref<GameView> placeDragonTemplate;
  Ref<ThreatSetupView> threatSetupTemplate;
  Ref<SoloEncounterView> soloEncounterTemplate;
};

}  // namespace barrow

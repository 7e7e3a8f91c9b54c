#pragma once

#include <map>
#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/barrow/views/game_view.h"
#include "runtime/audio/standard_sounds.h"

namespace runtime {
class Animator;
class Button;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class ScoreEntryView;

/// Shows artifacts to put back in the box before the game.
class DiscardArtifactsView : public GameView {
 public:
  void Init(const std::vector<const ArtifactData*>& artifacts);

  std::string oneArtifactLoc = "remove.one.artifact";
  std::string twoArtifactLoc = "remove.two.artifacts";
  std::string soloLoc = "remove.artifacts.solo";
  Ref<SceneObject> artifactContainer;
  Ref<runtime::Label> heading;
  /// Each artifact is shown as a copy of this.
  Ref<SceneObject> artifactTemplate;
  /// The space edition's headings have styles of their own.
  bool isSpace = false;
};

/// Draws who begins.
class ChooseFirstPlayerView : public GameView {
 public:
  Ref<theme::PictureView> figure;
  /// Presents the figure once it is drawn.
  Ref<runtime::Animator> figureAnimator;
  Ref<runtime::Label> heading;
  std::shared_ptr<PlayerGameData> startingPlayer;

 private:
  void Start() override;
};

class EncounterView;

class PlayerEventView : public Component {
 public:
  void Init(PlayerEvent& event, EncounterView& view);
  void SetSelected(bool value);
  void SetInteractable(bool value);
  void onEventClicked();

  Ref<runtime::Button> button;
  Ref<runtime::Label> icon;
  Ref<runtime::Label> eventName;
  Ref<runtime::Label> threatLabel;
  Ref<runtime::Animator> anim;
  bool selected = false;
  PlayerEvent* event = nullptr;
  Ref<EncounterView> encounterView;
};

class MonsterView;

/// The monster in one mood: it comes and goes as the mood changes.
class MonsterStateView : public Component {
 public:
  void Show();
  void Hide();
  void Attack();
  /// Called by its animation when it has come in.
  void AnimationComplete();

  MonsterSeverity severity = MonsterSeverity::Calm;
  Ref<runtime::Animator> anim;
  Ref<theme::PictureView> picture;
  Ref<MonsterView> monsterView;
};

/// The monster, shown in its current mood by one of its state views.
class MonsterView : public Component {
 public:
  static constexpr const char* kAttack = "Attack";
  static constexpr const char* kFizzle = "Fizzle";
  static constexpr const char* kOut = "Out";

  /// Gives each state view its picture and maps it by its mood; the calm one comes in.
  void Init(const MonsterData& monster);
  void SetSeverity(MonsterSeverity mood);
  void Attack();
  void Fizzle();
  void Out();
  /// Called by the animations.
  void AnimationComplete() { animationComplete = true; }
  void SubAnimationComplete() { animationComplete = true; }
  void TransitionOutComplete() { transitionOutComplete = true; }

  Ref<runtime::Animator> anim;
  MonsterSeverity severity = MonsterSeverity::Calm;
  bool transitionOutComplete = false;
  bool animationComplete = false;
  std::vector<Ref<MonsterStateView>> states;
  Ref<MonsterStateView> currentState;
  Ref<runtime::Label> moodLabel;

 private:
  std::map<MonsterSeverity, Ref<MonsterStateView>> byMood;
};

/// Where the players report what they did, and the monster answers.
class EncounterView : public GameView {
 public:
  /// The triggers of its animator.
  static constexpr const char* kHelpIn = "infoHelpIn";
  static constexpr const char* kHelpOut = "infoHelpOut";
  static constexpr const char* kHide = "hide";
  static constexpr const char* kOut = "out";
  static constexpr const char* kIn = "in";
  static constexpr const char* kAttackIn = "attackInfoIn";
  static constexpr const char* kAttackOut = "attackInfoOut";
  static constexpr const char* kEnd = "end";

  void onEventClicked(PlayerEventView& view);
  void OnHelpButtonClicked();
  void OnHelpViewClicked();
  /// The help, while it is open, closes as its button does.
  bool handlesBackKeyFirst() override;
  void onAttackInfoButtonClicked();
  void confirmGameOver();
  /// Called by the animations: the panel of events has left, or is coming back.
  void EventViewOut() { eventViewOut = true; }
  void transitionOutEventView() { eventViewOut = false; }

  Ref<PlayerEventView> eventTemplate;
  /// One place for each event, in the encounter's order.
  std::vector<Ref<SceneObject>> eventViewContainers;
  Ref<SceneObject> monsterContainer;
  /// Copied into the monster container.
  Ref<MonsterView> monsterTemplate;
  Ref<MonsterView> monsterView;
  Ref<runtime::Label> attackInfoLabel;
  Ref<runtime::Button> attackDoneButton;
  /// The controls beside the events, which wait with them while a report is answered.
  std::vector<Ref<runtime::Button>> tools;
  /// Where Down leads from the last event: to one side below the events, where a search straight down misses.
  Ref<runtime::Button> endGameButton;
  std::vector<Ref<PlayerEventView>> eventViews;
  std::shared_ptr<Encounter> encounter;
  Ref<runtime::Animator> anim;
  bool eventViewOut = false;
  bool helpShown = false;
  float selectWait = 1.5F;
  float threatRollPercentModifier = 0.05F;
  std::string h2StyleName = "H2";

 private:
  void Start() override;
  Routine eventSelect();
  Routine showAttack();
  Routine revealAttackText();
  Routine leave();
  void displayAttack();
  void setEventsInteractable(bool value);
  void persist() const;

  RoutineHandle selectRoutine;
};

/// Starts the encounter from a step of its own; no game's chain shows it.
class EncounterSelectView : public GameView {
 public:
  /// Draws the encounter of the chosen box, and completes the step.
  void StartEncounter();
};

/// Who won, and the scores.
/// One player's line of the result.
class GameOverPlayerView : public Component {
 public:
  void Init(const std::shared_ptr<PlayerGameData>& d);

  Ref<runtime::Label> playerNameLabel;
  /// Shows the piece of the player's colour.
  Ref<theme::PictureView> meepleContainer;
  Ref<runtime::Label> scoreLabel;
  std::shared_ptr<PlayerGameData> data;
};

class GameOverView : public GameView {
 public:
  Ref<runtime::Label> headingLabel;
  Ref<SceneObject> playerViewsContainer;
  Ref<GameOverPlayerView> playerRowTemplate;
  /// The winner's line, which says so.
  Ref<GameOverPlayerView> winnerRowTemplate;
  /// Sound names; an empty one plays nothing.
  std::string victoryAudio = runtime::Sounds::kSuccess;
  std::string defeatAudio = runtime::Sounds::kError;

  /// The scores are filed by now, so the back key goes on as the screen's one button does, rather than
  /// asking to leave a game that nothing is left of to lose.
  bool handlesBackKeyFirst() override;

 private:
  void Start() override;
};

/// A game for several players: set-up, the encounter, the score sheet and the result.
class MultiplayerGameplay : public ScoredGameplayView {
 public:
  void displayInitialView();
  void displayDiscardArtifactsView(int count);
  void displayChooseFirstPlayerView(GameView* view);
  /// Also resumes a saved game, without a view.
  void displayEncounterView(GameView* view);
  void displayEncounterSelectView(GameView* view);

  Ref<DiscardArtifactsView> discardArtifactsTemplate;
  Ref<ChooseFirstPlayerView> chooseFirstPlayerTemplate;
  Ref<EncounterView> encounterTemplate;
  Ref<EncounterSelectView> encounterSelectTemplate;
};

}  // namespace barrow

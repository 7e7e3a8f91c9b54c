#pragma once

#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/barrow/views/game_view.h"
#include "runtime/audio/standard_sounds.h"

namespace runtime {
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
  bool selected = false;
  PlayerEvent* event = nullptr;
  Ref<EncounterView> encounterView;
};

/// The monster in one of its moods.
class MonsterView : public Component {
 public:
  void Init(const MonsterData& monster);
  void SetSeverity(MonsterSeverity mood);

  Ref<theme::PictureView> picture;
  Ref<runtime::Label> moodLabel;
  MonsterSeverity severity = MonsterSeverity::Calm;

 private:
  const MonsterData* data = nullptr;
};

/// Where the players report what they did, and the monster answers.
class EncounterView : public GameView {
 public:
  void onEventClicked(PlayerEventView& view);
  void OnHelpButtonClicked();
  void OnHelpViewClicked();
  void onAttackInfoButtonClicked();
  void confirmGameOver();

  Ref<PlayerEventView> eventTemplate;
  Ref<SceneObject> eventContainer;
  Ref<MonsterView> monsterView;
  Ref<SceneObject> eventPanel;
  Ref<SceneObject> attackPanel;
  Ref<runtime::Label> attackInfoLabel;
  Ref<SceneObject> helpPanel;
  std::vector<Ref<PlayerEventView>> eventViews;
  std::shared_ptr<Encounter> encounter;
  float selectWait = 1.5F;
  float threatRollPercentModifier = 0.05F;
  std::string h2StyleName = "H2";

 private:
  void Start() override;
  Routine eventSelect();
  void displayAttack();
  void setEventsInteractable(bool value);
  void persist() const;

  RoutineHandle selectRoutine;
};

/// Who won, and the scores.
class GameOverView : public GameView {
 public:
  Ref<runtime::Label> headingLabel;
  Ref<SceneObject> playerViewsContainer;
  Ref<SceneObject> playerRowTemplate;
  /// Sound names; an empty one plays nothing.
  std::string victoryAudio = runtime::Sounds::kSuccess;
  std::string defeatAudio = runtime::Sounds::kError;

 private:
  void Start() override;
};

/// A game for several players: set-up, the encounter, the score sheet and the result.
class MultiplayerGameplay : public GameplayView {
 public:
  void displayInitialView();
  void displayDiscardArtifactsView(int count);
  void displayChooseFirstPlayerView(GameView* view);
  /// Also resumes a saved game, without a view.
  void displayEncounterView(GameView* view);
  void displayScoreView(GameView* view);
  void displayVictoryView(GameView* view);

  Ref<DiscardArtifactsView> discardArtifactsTemplate;
  Ref<ChooseFirstPlayerView> chooseFirstPlayerTemplate;
  Ref<EncounterView> encounterTemplate;
  Ref<ScoreEntryView> scoreTemplate;
  Ref<GameOverView> victoryTemplate;

 private:
  void Start() override;
};

}  // namespace barrow

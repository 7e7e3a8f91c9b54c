#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/views/game_view.h"

namespace runtime {
class Animator;
class Label;
class Selectable;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The steps of a campaign's chapter that come before and after its play: the authored set-up at the table,
// and the chapter's end with the campaign's last card.
namespace barrow {

class PlayerPieceView;

/// One authored step of setting a chapter up at the table.
class GenericSetupStep : public GameView {
 public:
  /// The sub-view, when there is one, is copied below the description.
  void Init(const GenericSetupData& step, const Ref<SceneObject>& subView = {});
  void confirmButtonClicked() override { confirmButtonClicked(0); }
  void confirmButtonClicked(int retVal);

  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> descriptionLabel;
  Ref<runtime::Label> confirmLabel;
  Ref<runtime::Label> cancelLabel;
  Ref<SceneObject> cancelButton;
  Ref<theme::PictureView> art;
  Ref<SceneObject> subViewContainer;
  /// The button that the step was closed with.
  int returnValue = 0;
};

/// A set-up step that has the chapter's artifacts put out, and shows them.
class PlaceArtifactsView : public GenericSetupStep {
 public:
  void Init(const GenericSetupData& step);

  Ref<SceneObject> artifactContainer;
  /// Each artifact is shown as a copy of this.
  Ref<SceneObject> artifactTemplate;
};

/// The end of a chapter: its grade, and the side goals that were reached.
class EncounterCompleteView;

/// One goal of a finished chapter on the completion dialog; the end of its animation counts the next one.
class EncounterCompleteGoalView : public Component {
 public:
  void Init(EncounterCompleteView& shownOn, const GoalData& goal, int value);
  void Continue();

  Ref<EncounterCompleteView> dialog;
  const GoalData* data = nullptr;
  Ref<runtime::Label> iconLabel;
  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> countLabel;

 private:
  void OnDisable() override;
  bool counted = false;
};

class EncounterCompleteView : public GenericSetupStep {
 public:
  virtual void Init(const VariableDialogChoiceData& setup);
  void PlayNextGoalOrContinue();
  void OnRestartClicked();
  void OnMenuClicked() { confirmButtonClicked(1); }
  /// Once the buttons are in, a pad or keys that were left on the back arrow while the goals were counted
  /// move on to the way on.
  void ButtonsShown();

  Ref<SceneObject> restartButton;
  /// The way on, where the keys and the pad start, rather than on playing the chapter again or on leaving it.
  Ref<runtime::Selectable> nextButton;
  Ref<EncounterCompleteGoalView> goalTemplate;
  Ref<SceneObject> goalContainer;
  Ref<SceneObject> buttonRow;
  /// "BumpTitle" when the goals have been counted, then "Continue", which brings in the buttons.
  Ref<runtime::Animator> anim;
  std::vector<const GoalData*> completedGoals;
  VariableDialogChoiceData dialogData;
  int goalIndex = -1;

 private:
  Routine nextGoal();
  std::string heading(const GradeThreshold& grade) const;
};

/// The grades of a finished campaign, and what they come to.
class FinalScoreCardView : public GameView {
 public:
  void Init(const SoloCampaign& sc);
  bool showGoBack() const override { return false; }

  std::vector<Ref<runtime::Label>> episodeGrades;
  Ref<SceneObject> gradeRowTemplate;
  Ref<SceneObject> gradeContainer;
  Ref<runtime::Label> finalGradeLabel;
  Ref<runtime::Label> playerName;
  /// The campaign player's piece comes in here.
  Ref<SceneObject> meepleContainer;
  Ref<PlayerPieceView> pieceTemplate;
  std::vector<GradeValuePair> gradeValues;
};

}  // namespace barrow

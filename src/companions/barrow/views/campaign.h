#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/views/game_view.h"
#include "companions/barrow/views/opening_crawl.h"
#include "runtime/audio/standard_sounds.h"

namespace runtime {
class Animator;
class Button;
class Label;
class Selectable;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BarrowCampaignSelect;
class BoardPlacementView;
class CampaignScoreEntryView;
class CampaignSoloEncounterView;
class PlayerPieceView;
class SelectPlayerStatusView;

/// Which chapter of how many the campaign is at.
std::string ChapterText(const SoloCampaign& campaign);

/// One running campaign in the list.
class SelectCampaignRow : public Component {
 public:
  void Init(CampaignPtr campaign, BarrowCampaignSelect& screen);
  void onClick();

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> chapterLabel;
  CampaignPtr data;
  Ref<BarrowCampaignSelect> controller;
};

/// The running campaigns, and a new one.
class BarrowCampaignSelect : public companions::UIView {
 public:
  void displayNewCampaignView();
  void OnControlClicked(SelectCampaignRow& row);
  void goBack() override;

  Ref<SelectCampaignRow> rowTemplate;
  std::vector<Ref<SelectCampaignRow>> views;
  Ref<SceneObject> listContainer;
  Ref<SceneObject> emptyNotice;
  Ref<theme::PictureView> splash;
  /// Below the list, to one side.
  Ref<runtime::Button> newCampaignButton;

 private:
  void Start() override;
};

/// One campaign: its story so far, and the way on.
class SoloCampaignView : public companions::UIView {
 public:
  void continueCampaign();
  void removeCampaign();
  void goBack() override;

  Ref<runtime::Label> nameLabel;
  Ref<runtime::Label> descriptionLabel;
  Ref<runtime::Label> campaignNameLabel;
  Ref<runtime::Label> chapterLabel;
  /// Shown while the chapter is under way: the button goes back to it rather than setting it up.
  Ref<SceneObject> underWayNote;
  Ref<runtime::Label> buttonLabel;
  Ref<theme::PictureView> encounterImage;
  Ref<theme::PictureView> campaignImage;
  CampaignPtr sce;

 private:
  void Start() override;
};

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

/// A solo campaign: the crawl and set-up of a chapter, the chapter, and its end.
class CampaignGameplay : public GameplayView {
 public:
  void Init(bool showSetup);
  void displayNextGenericSetupView();
  void onEncounterComplete();
  void goBack() override;
  std::string getConfirmOnExitBody() const override { return "confirm.exit.campaign.body"; }
  std::string getConfirmOnExitTitle() const override { return "confirm.exit.campaign.title"; }
  bool showGoBack() const override;

  int genericStepIndex = 0;
  CampaignEncounterPtr sce;
  CampaignPtr sc;
  Ref<OpeningCrawlView> openingCrawlTemplate;
  Ref<GenericSetupStep> setupStepTemplate;
  Ref<BoardPlacementView> boardPlacementTemplate;
  /// Below the text of a step that shows the player's piece.
  Ref<SceneObject> meepleSubView;
  Ref<PlaceArtifactsView> placeArtifactsTemplate;
  Ref<CampaignSoloEncounterView> encounterTemplate;
  Ref<EncounterCompleteView> completeTemplate;
  Ref<FinalScoreCardView> finalScoreCardTemplate;
  Ref<CampaignScoreEntryView> scoreTemplate;
  std::string campaignWinAudio = runtime::Sounds::kSuccess;
  std::string campaignLoseAudio = runtime::Sounds::kError;

 private:
  void OnDestroy() override;
  void displayEncounterView();
  void displayScoreView();
  void displayEncounterCompleteView();
  void onStatusSelected(const SelectPlayerStatusView& popup, int returnValue);
  void onWhereToGoNext(GameView& step);
  Routine waitForPopups();

  Subscription completion;
};

}  // namespace barrow

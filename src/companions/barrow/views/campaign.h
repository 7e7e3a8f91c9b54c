#pragma once

#include <map>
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
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BarrowCampaignSelect;
class BoardPlacementView;
class CampaignScoreEntryView;
class EnemyEventView;
class PlayerPieceView;
class SelectPlayerStatusView;
struct EnemyEvent;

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

  Ref<SceneObject> restartButton;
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

class CampaignSoloEncounterView;

/// One thing that the story lets the player do, or tells them.
class CampaignEventView : public Component {
 public:
  void Init(CampaignEvent& event, CampaignSoloEncounterView& list);
  void Refresh();
  void OnClick();
  void OnDisabledClick();

  CampaignEvent* evt = nullptr;
  Ref<CampaignSoloEncounterView> parent;
  Ref<SceneObject> buttonStyle;
  Ref<SceneObject> notificationStyle;
  Ref<runtime::Label> buttonLabel;
  Ref<runtime::Label> disabledLabel;
  Ref<runtime::Label> notificationLabel;
  Ref<SceneObject> enabledButton;
  Ref<SceneObject> disabledButton;
};

class BoardView;

/// How a chapter is played; it comes "In" and goes "Out".
class CampaignHelpView : public Component {
 public:
  bool IsOpen() const;

  Ref<runtime::Animator> anim;
};

/// What the chapter asks for, opened and closed from the top of the table.
class ObjectiveInfoView : public Component {
 public:
  static constexpr const char* kOpenParam = "Open";

  void ToggleView();
  bool IsOpen() const;

  Ref<runtime::Animator> anim;
  Ref<theme::PictureView> infoContainer;
  Ref<runtime::Label> infoText;

 private:
  void Start() override;
};

class AllyIconView : public Component {
 public:
  void Init(const AllyData* d, CampaignSoloEncounterView& p);
  /// The ally's card: its large picture, with no bar to tell.
  void InitCard(const AllyData* d);
  void OnClick();

  Ref<theme::PictureView> picture;
  Ref<runtime::Label> nameLabel;
  const AllyData* data = nullptr;
  Ref<CampaignSoloEncounterView> parent;
};

/// Where a chapter is played: the board, what can be done, the allies and the turns.
class CampaignSoloEncounterView : public GameView {
 public:
  static constexpr const char* allyTutorialKey = "allytutorial";

  void OnMove(const BoardPieceData* piece);
  void OnEventCompleted(CampaignEvent& evt);
  void OnTurnCompleted();
  void OnOptionsMenuButtonClicked();
  void showHelp();
  void onHelpViewComplete();
  void ToggleObjective();
  void onIconClicked(AllyIconView& view);
  void onInfoViewClicked(int retVal);
  void showTutorial();
  void hideTutorial();
  bool showGoBack() const override { return false; }
  /// Whether the table is in front, rather than the help, an enemy event or an ally's card.
  bool IsIn() const;

  /// The table comes "In" and goes "Out"; the ally bar goes "Out" for an ally's card.
  Ref<runtime::Animator> animator;
  Ref<runtime::Animator> allyAnimator;
  Ref<CampaignHelpView> helpView;
  Ref<ObjectiveInfoView> objectiveView;
  Ref<runtime::Label> chapterLabel;
  Ref<runtime::Label> turnLabel;
  Ref<BoardView> boardView;

  Ref<CampaignEventView> eventTemplate;
  Ref<SceneObject> eventContainer;
  Ref<SceneObject> noEventsNotice;
  std::map<const CampaignEvent*, Ref<CampaignEventView>> viewMap;

  Ref<AllyIconView> allyIconTemplate;
  Ref<AllyIconView> allyCardIconTemplate;
  Ref<SceneObject> iconContainer;
  Ref<SceneObject> altIconContainer;
  Ref<SceneObject> allyBar;
  Ref<theme::PictureView> allyImage;
  Ref<runtime::Label> allyLabel;
  Ref<runtime::Label> allyButtonLabel;
  std::vector<Ref<AllyIconView>> allyViews;
  Ref<AllyIconView> selectedView;

  Ref<EnemyEventView> enemyEventTemplate;
  Ref<EnemyEventView> enemyEventView;
  Ref<SceneObject> enemyEventContainer;
  std::string rageMessage = "message.plus.one.rage.body";
  std::string rageTitle = "message.plus.one.rage.title";
  std::string rageIcon = "local_fire_department";
  CampaignEncounterPtr encounter;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void refreshEvents();
  void refreshAllies();
  void refreshBoard();
  void showEnemyEvent();
  void onEnemyEventComplete();

  std::shared_ptr<EnemyEvent> enemyEvent;
  std::vector<Subscription> subscriptions;
  bool dirty = true;
};

/// A message of the story, with an icon.
class CampaignMessageDialog : public ConfirmDialog {
 public:
  void Init(const CampaignMessage& message);
  /// Shows an icon of `iconContainer` in place of the message's own, and returns it.
  SceneObject& SetIcon(SceneObject& icon);

  Ref<runtime::Label> iconLabel;
  /// Where an icon of its own goes.
  Ref<SceneObject> iconContainer;
};

class SelectAllyDialog;

class SelectAllyView : public Component {
 public:
  void Init(const AllyData* ally, SelectAllyDialog& dialog);
  void SetSelected(bool value);
  void OnClick();

  Ref<theme::PictureView> picture;
  Ref<runtime::Label> nameLabel;
  Ref<runtime::Animator> anim;
  const AllyData* ally = nullptr;
  Ref<SelectAllyDialog> controller;
  bool selected = false;
};

/// One ally of several, chosen by the player.
class SelectAllyDialog : public ConfirmDialog {
 public:
  void Init(const std::vector<const AllyData*>& allies);
  void OnClick(SelectAllyView& view);

  Ref<SelectAllyView> optionTemplate;
  Ref<SceneObject> optionContainer;
  const AllyData* selectedAlly = nullptr;
  Ref<SelectAllyView> selectedView;
};

/// Ending, restarting or leaving a chapter.
class CampaignEncounterOptionsMenu : public ConfirmDialog {
 public:
  void OnGameLostClicked();
  void OnRestartClicked();
  void OnSaveAndQuitClicked();

  CampaignPtr sc;
  CampaignEncounterPtr sce;

 private:
  void Start() override;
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

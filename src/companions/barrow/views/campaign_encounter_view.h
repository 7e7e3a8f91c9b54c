#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/model/campaign_encounter.h"
#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/views/game_view.h"
#include "runtime/ui/widgets/selectable.h"

// The table on which a chapter of a campaign is played, and the dialogs that it opens.

namespace runtime {
class Animator;
class Button;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BoardView;
class CampaignSoloEncounterView;
class EnemyEventView;
struct EnemyEvent;

class CampaignEventViewController;

/// One thing that the story lets the player do, or tells them.
class CampaignEventView : public Component {
 public:
  void Init(CampaignEvent& event, CampaignEventViewController& list);
  void Refresh();
  void OnClick();
  void OnDisabledClick();

  CampaignEvent* evt = nullptr;
  Ref<CampaignEventViewController> list;
  Ref<SceneObject> buttonStyle;
  Ref<SceneObject> notificationStyle;
  Ref<runtime::Label> buttonLabel;
  Ref<runtime::Label> disabledLabel;
  Ref<runtime::Label> notificationLabel;
  Ref<SceneObject> enabledButton;
  Ref<SceneObject> disabledButton;
};

/// What the story lets the player do now: an entry for each event that is added, active and meant to be
/// seen, in the chapter's order, redrawn once in the frame after the encounter changes.
class CampaignEventViewController : public Component {
 public:
  void MarkDirty() { dirty = true; }
  /// An entry's button was pressed.
  void OnEventCompleted(CampaignEvent& evt);

  Ref<CampaignEventView> viewTemplate;
  Ref<SceneObject> container;
  Ref<SceneObject> noEventsNotice;
  Ref<CampaignSoloEncounterView> parent;
  CampaignEncounterPtr encounter;
  std::map<const CampaignEvent*, Ref<CampaignEventView>> viewMap;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override { changed = {}; }

  Subscription changed;
  bool dirty = true;
};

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

class AllyView;

class AllyIconView : public Component {
 public:
  void Init(const AllyData* d, AllyView& p);
  /// The ally's card: its large picture, with no bar to tell.
  void InitCard(const AllyData* d);
  void OnClick();

  Ref<theme::PictureView> picture;
  Ref<runtime::Label> nameLabel;
  const AllyData* data = nullptr;
  Ref<AllyView> parent;
};

/// The chapter's allies as a bar of icons, and the card of the one tapped, from which it can be used. Icons
/// follow the encounter's allies as they come, and leave only when their ally is used.
class AllyView : public Component {
 public:
  static constexpr const char* allyTutorialKey = "allytutorial";

  void onIconClicked(AllyIconView& view);
  /// 0 uses the ally; anything else closes the card.
  void onInfoViewClicked(int retVal);
  void showTutorial();
  void hideTutorial();
  void MarkDirty() { dirty = true; }

  Ref<AllyIconView> iconTemplate;
  Ref<AllyIconView> cardIconTemplate;
  /// Shown while there is an ally on it.
  Ref<SceneObject> bar;
  Ref<SceneObject> iconContainer;
  Ref<SceneObject> altIconContainer;
  Ref<theme::PictureView> allyImage;
  Ref<runtime::Label> allyLabel;
  Ref<runtime::Label> buttonLabel;
  /// The bar goes "Out" for an ally's card.
  Ref<runtime::Animator> anim;
  CampaignPtr campaign;
  CampaignEncounterPtr encounter;
  std::vector<Ref<AllyIconView>> views;
  Ref<AllyIconView> selectedView;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { changed = {}; }

  Subscription changed;
  bool dirty = true;
};

/// Where a chapter is played: the board, what can be done, the allies and the turns.
class CampaignSoloEncounterView : public GameView {
 public:
  void OnMove(const BoardPieceData* piece);
  void OnEventCompleted(CampaignEvent& evt);
  void OnTurnCompleted();
  void OnOptionsMenuButtonClicked();
  void showHelp();
  void onHelpViewComplete();
  void ToggleObjective();
  bool showGoBack() const override { return false; }
  /// Closes the help, an ally's card or the objective, whichever is open, and else opens the options.
  void onBackKey() override;
  /// Whether the table is in front, rather than the help, an enemy event or an ally's card.
  bool IsIn() const;

  /// The table comes "In" and goes "Out".
  Ref<runtime::Animator> animator;
  Ref<CampaignHelpView> helpView;
  Ref<ObjectiveInfoView> objectiveView;
  Ref<runtime::Label> chapterLabel;
  /// The turn's main choice.
  Ref<runtime::Button> endTurnButton;
  Ref<runtime::Label> turnLabel;
  Ref<BoardView> boardView;

  Ref<CampaignEventViewController> eventView;
  Ref<AllyView> allyView;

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
  /// As `Init`, with an icon that the caller made in `iconContainer` in place of one named by key.
  void InitDynamicIcon(const std::string& title, const std::string& message, SceneObject& icon);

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
  /// Where Down leads from the options.
  Ref<runtime::Selectable> confirmButton;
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

}  // namespace barrow

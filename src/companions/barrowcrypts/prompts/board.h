#pragma once

#include <map>
#include <string>
#include <vector>

#include "companions/barrowcrypts/prompts/records.h"

namespace runtime {
class Animator;
class Button;
class Label;
}  // namespace runtime

namespace crypts {

class CryptsCampaignDataController;
class CryptsScreenController;
class GameplayPromptBehaviour;

/// The button of one event on the board.
class EventButton : public Component {
 public:
  void Initialize(const EventDefinition& eventDef, GameplayPromptBehaviour& board);
  void Event_OnClick();
  void Event_ShowDetails();
  const std::string& EventID() const { return eventID; }

  Ref<runtime::Button> button;
  Ref<runtime::Label> buttonLabel;
  std::vector<Ref<SceneObject>> checkBoxes;
  std::vector<Ref<SceneObject>> checks;
  /// Shown for an event with tiles.
  Ref<SceneObject> detailsButton;
  std::string eventID;
  Ref<GameplayPromptBehaviour> gameplayPromptBehaviour;
};

/// The chapter in play: its events, extras, portal and reminders, the end of each round, and the ways out.
/// Every redraw saves the campaign.
class GameplayPromptBehaviour : public PromptBehaviour<GameplayPrompt> {
 public:
  static constexpr const char* kNewExtras = "NewExtras";
  static constexpr const char* kExtrasShown = "ExtrasMenu_Show";

  void Refresh();
  void EventClicked(const std::string& eventID);
  void EventDetailsClicked(const std::string& eventID);
  void Escape() { resolve(GameplayResult::Escaped); }

  void Event_EndTurn();
  void Event_PortalClicked();
  void Event_GameOver();
  void Event_Settings();
  void Event_ToggleExtras();
  /// The back key: it closes the extras window while that is open, and else opens the menu.
  void Event_Back();

  Ref<SceneObject> eventContainer;
  /// The heading of the events, which stands only over some.
  Ref<SceneObject> eventsHeading;
  Ref<SceneObject> extrasContainer;
  /// The line that the extras window shows while nothing can be found in it.
  Ref<SceneObject> extrasEmptyText;
  Ref<runtime::Animator> extrasButtonAnimator;
  Ref<runtime::Animator> extrasWindowAnimator;
  /// Holds the portal button and its line, and is hidden with them.
  Ref<SceneObject> portalPanel;
  Ref<runtime::Button> portalButton;
  Ref<runtime::Label> portalReminderText;
  /// The heading of the reminders, which stands only over some.
  Ref<SceneObject> remindersHeading;
  std::vector<Ref<runtime::Label>> reminderTexts;
  /// All of the board, which is hidden while some screens are up.
  Ref<SceneObject> canvasGroup;
  Ref<runtime::Label> chapterText;
  Ref<runtime::Label> roundText;
  /// By `buttonTemplate`.
  std::map<std::string, Ref<SceneObject>> buttonTemplates;

  Ref<CryptsCampaignDataController> dataController;
  Ref<CryptsScreenController> screenController;

 protected:
  void initialize() override;

 private:
  void redraw();
  void RefreshEvents(const std::vector<const EventDefinition*>& validEvents, SceneObject& container);
  static bool showsEvent(const SceneObject& container);
  void UpdatePortals();
  void UpdateReminderText();
  void hide() const;
  void show() const;
  void resolve(GameplayResult result);
  const EventDefinition* find(const std::string& eventID) const;
  ScopePtr popupScope() const;

  Routine ShowEventPrompt(const EventDefinition* event);
  Routine showCollapseRules(const EventDefinition* event);
  Routine ShowEndOfTurnPrompts();
  Routine ShowPortalPrompts();
  Routine ShowSettingsPrompt();
  Routine ShowInstructionsPrompt();
  Routine ConfirmGameOver();
  Routine showTileDetails(const EventDefinition* event);

  bool resolved = false;
  bool refreshing = false;
  bool refreshAgain = false;
};

}  // namespace crypts

#pragma once

#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/campaign/content.h"
#include "companions/tamarind/prompts/prompts.h"

namespace runtime {
class Animator;
class CanvasGroup;
class Label;
}  // namespace runtime

namespace tamarind {

class TMDCampaignDataController;
class TMDGameplayPromptBehaviour;
class TMDScreenController;

/// An event's button on the board, with a tick per completed event that it counts.
class TMDEventButton : public Component {
 public:
  void Initialize(const EventDefinition& eventDef, TMDCampaignDataController& dataController,
                  TMDGameplayPromptBehaviour& gameplayPrompt);
  void Event_OnClick();
  const std::string& EventID() const { return eventID; }

  Ref<runtime::Label> buttonLabel;
  std::vector<Ref<SceneObject>> checkBoxes;
  std::vector<Ref<runtime::Animator>> checkBoxAnimators;

 private:
  std::string eventID;
  Ref<TMDGameplayPromptBehaviour> gameplayPromptBehaviour;
};

/// The chapter in play: the year, the town, the events, and the end of every round.
class TMDGameplayPromptBehaviour : public PromptBehaviour<TMDGameplayPrompt> {
 public:
  /// The year shown in each round, the turn on the cactus button, and the turn that the cactus prompt gets.
  static int YearShown(int round);
  static int CactusTurn(int round);
  static bool ShowsTussle(int round);

  static constexpr const char* yearLocKey = "TMD.year";
  static constexpr const char* turnLocKey = "TMD.turn";

  void Event_EndTurn();
  void Event_Menu();
  void EventClicked(const std::string& eventID);
  /// The menu's answer: only a restart or a save and quit act.
  void Resolve(int menuResult);
  /// Hides the first round's overlay.
  void Event_DismissTutorial();

  Ref<runtime::Label> yearText;
  Ref<runtime::Label> chapterReminderText;
  Ref<runtime::Label> eventReminderText;
  Ref<SceneObject> eventContainer;
  /// The heading of the events, which stands only over an event or its reminder.
  Ref<SceneObject> eventsHeading;
  Ref<runtime::Animator> wrangleScoreboardAnimator;
  Ref<runtime::Label> millbrookWrangleScore;
  Ref<runtime::Label> playerWrangleScore;
  Ref<runtime::Animator> tileReminderAnimator;
  std::vector<Ref<runtime::Animator>> banditAnimators;
  std::vector<Ref<runtime::Animator>> cowAnimators;
  Ref<runtime::Label> cactusButtonLabel;
  Ref<SceneObject> cactusButton;
  Ref<SceneObject> tussleButton;
  Ref<SceneObject> tutorialContainer;
  /// The board under the tutorial, whose controls the keys and the pad pass over while it shows.
  Ref<runtime::CanvasGroup> boardGroup;
  /// The event button's looks, by the names that events give.
  Ref<SceneObject> eventButtonTemplate;
  Ref<SceneObject> tallyButtonTemplate;

 private:
  void initialize() override;

  void showTutorial(bool shown);
  void UpdateYearAndTurn();
  void PopulateMillbrook();
  void DepopulateMillbrook();
  void resolveBullets();
  void UpdateWrangleScoreboard();
  void RefreshEvents();
  void UpdateReminderText(const std::vector<const EventDefinition*>& validEvents);
  void recordResult(const EventDefinition& event, int result);
  void save();
  void resolveBoard(int result);

  Routine ShowEventPrompt(const EventDefinition& event);
  Routine endOfTurn();
  Routine runMenu();

  TMDCampaignDataController* dataController = nullptr;
  Ref<TMDScreenController> screenController;
  RoutineHandle showEventPromptCommand;
  RoutineHandle showEndOfTurnPromptsCommand;
  RoutineHandle showMenuCommand;
};

}  // namespace tamarind

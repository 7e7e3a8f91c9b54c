#pragma once

#include <string>
#include <vector>

#include "companions/zephyr/prompts/round_prompts.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

// The round screen of a larger game, and the announcements that need no choice of anyone.
namespace zephyr {

class ScheduledBeatBehavior;
class SubcommitteeBehavior;
class ZephyrDataController;
class ZephyrScreenController;
struct MissionDefinition;
struct SaleDefinition;

/// Shows only the panel of one beat, and says whether it found it.
bool ShowOnlyPanelOf(const std::vector<Ref<ScheduledBeatBehavior>>& panels, const void* beat);

/// Saves, opens a new round, and leads into its announcements.
class ZephyrScoutPromptBehavior : public PromptBehaviour<ZephyrScoutPrompt> {
 public:
  void Event_Continue();
  void Event_ShowSubcommittees();
  void Event_Help();
  void Event_GameOver();

  /// These three may be missing.
  Ref<SceneObject> gameOver;
  Ref<SceneObject> scout;
  Ref<runtime::Label> roundText;
  Ref<SceneObject> subcommitteesButton;
  Ref<runtime::Label> instructionsText;
  /// The main button before the last round, and the two that stand for it and for the game over in the last
  /// round, where the scout has no news left and ending the game is the way on. These may be missing too.
  Ref<SceneObject> continueButton;
  Ref<SceneObject> lastRoundContinue;
  Ref<SceneObject> lastRoundGameOver;

 private:
  void Start() override;
  void leave();

  Ref<ZephyrDataController> dataController;
  int currentRound = 0;
};

class ZephyrMissionAnnouncementPromptBehavior : public PromptBehaviour<ZephyrMissionAnnouncementPrompt> {
 public:
  void Event_Continue();
  void Event_Back();

  std::vector<Ref<ScheduledBeatBehavior>> availableMissions;
  Ref<runtime::Label> title;

 private:
  void Start() override;

  Ref<ZephyrDataController> dataController;
  const MissionDefinition* shownMission = nullptr;
};

class ZephyrSaleAnnouncementPromptBehavior : public PromptBehaviour<ZephyrSaleAnnouncementPrompt> {
 public:
  void Event_Continue();
  void Event_Back();

  std::vector<Ref<ScheduledBeatBehavior>> availableSales;
  Ref<runtime::Label> title;

 private:
  void Start() override;

  Ref<ZephyrDataController> dataController;
  const SaleDefinition* shownSale = nullptr;
};

class ZephyrSubcommitteeAnnouncementPromptBehavior
    : public PromptBehaviour<ZephyrSubcommitteeAnnouncementPrompt> {
 public:
  /// By the button's place among `availableSubcommittees`.
  void Event_SelectSubcommitee(int button);
  void Event_Continue();
  void Event_Back();
  void Event_GameOver();
  void Event_Help();

  /// In screen order.
  std::vector<Ref<SubcommitteeBehavior>> availableSubcommittees;
  Ref<SceneObject> continueButton;
  Ref<SceneObject> gameOverButton;
  Ref<SceneObject> reminderObject;
  Ref<runtime::Label> reminderText;
  Ref<SceneObject> reminderImage;
  std::string marketOpeningReminderKey = "zephyr.event.reminder.marketopening";

 private:
  void Start() override;
  /// The shown buttons, in screen order: their positions are the indexes of the joined flags.
  std::vector<Ref<SubcommitteeBehavior>> shownButtons() const;
  void updateButtons();
  Routine join(Ref<SubcommitteeBehavior> subcommittee);

  Ref<ZephyrDataController> dataController;
  bool joining = false;
};

/// Resolves the prompt and shows the one before it again.
void GoBackFrom(IDismissablePrompt& prompt);

}  // namespace zephyr

#pragma once

#include <vector>

#include "companions/zephyr/prompts/round_prompts.h"

namespace runtime {
class Animator;
class Button;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The events of rounds 4 to 7, with the options that players pick in secret, and the results that come of
// them some rounds later.
namespace zephyr {

class ScheduledBeatBehavior;
class ZephyrDataController;
struct EventDefinition;
struct EventChoice;

class ZephyrEventAnnouncementPromptBehavior : public PromptBehaviour<ZephyrEventAnnouncementPrompt> {
 public:
  static constexpr const char* missionSelectParam = "MissionSelect";
  static constexpr const char* factionSelectParam = "FactionSelect";

  void Event_Continue();
  void Event_Back();
  /// By `choiceID`.
  void Event_SelectMission(int missionIndex);
  void Event_SelectFaction(int factionIndex);

  std::vector<Ref<ScheduledBeatBehavior>> availableEvents;
  Ref<runtime::Button> continueButton;
  Ref<runtime::Label> title;
  Ref<runtime::Label> subtitle;
  Ref<runtime::Label> factionReminder;
  Ref<runtime::Animator> anim;
  /// Entry k is the label of the option whose `choiceID` is k; its button is the label's grandparent.
  std::vector<Ref<runtime::Label>> missionOptions;
  std::vector<Ref<SceneObject>> missionChosens;
  std::vector<Ref<runtime::Label>> factionOptions;
  std::vector<Ref<SceneObject>> factionChosens;
  Ref<theme::PictureView> choosingPlayerImage;

 private:
  void Start() override;
  const EventChoice* pickedChoice() const;
  void showChoosingPlayer();
  void showMissionSubtitle();
  void addCompletion();
  void nextPlayer();
  void goOn();

  Ref<ZephyrDataController> dataController;
  const EventDefinition* shownEvent = nullptr;
  int choosingPlayer = 0;
  int missionChoice = -1;
  int factionChoice = -1;
  std::optional<EventCompletion> completion;
  bool addedCompletions = false;
};

/// Pictures that show a result's guild.
struct ZephyrEventCompletionFaction {
  Ref<theme::PictureView> image;
  /// By guild.
  std::vector<std::string> possibleSprites;
};

class ZephyrEventCompletionPromptBehavior : public PromptBehaviour<ZephyrEventCompletionPrompt> {
 public:
  void Event_Continue();
  void Event_Back();

  Ref<runtime::Label> title;
  Ref<runtime::Label> subtitle;
  /// Slot 0 for the result's player, and then the others who share it.
  std::vector<Ref<SceneObject>> leaderContainers;
  std::vector<Ref<runtime::Label>> leaderNames;
  std::vector<Ref<theme::PictureView>> leaderImages;
  /// By `choiceID`.
  std::vector<Ref<SceneObject>> rewardContainers;
  std::vector<ZephyrEventCompletionFaction> factionImages;
  Ref<runtime::Label> description;
  /// These two may be missing.
  Ref<SceneObject> turnOrderInstructions;
  Ref<SceneObject> tieNotice;

 private:
  void Start() override;
  void showPlayer(size_t slot, int player);

  Ref<ZephyrDataController> dataController;
};

}  // namespace zephyr

#pragma once

#include <string>
#include <vector>

#include "companions/zephyr/game/enums.h"
#include "companions/zephyr/prompts/setup_prompts.h"

namespace runtime {
class Label;
class Toggle;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The steps of the set-up that ask no leader of anyone. Each step shows the next one by itself.
namespace zephyr {

class ZephyrDataController;
class ZephyrDifficultyLeaderResources;

/// The flavours of the rival set-up, which has a page of its own for the streamlined rivals.
Flavors RivalSetupFlavors();

class ZephyrFirstPlayerPromptBehavior : public PromptBehaviour<ZephyrFirstPlayerPrompt> {
 public:
  void Event_BeginGame();
  void Event_YesRandom();
  void Event_NoRandom();
  void Event_YesCOFFER();
  void Event_NoCOFFER();
  void Event_Help();
  void Event_GoBack();

  /// May be missing.
  Ref<SceneObject> expertOnlyInstructions;

 private:
  void initialize() override;

  Ref<ZephyrDataController> dataController;
};

class ZephyrMorrowSetupPromptBehavior : public PromptBehaviour<ZephyrMorrowSetupPrompt> {
 public:
  void Event_BeginGame();
  void Event_GoBack();
};

class ZephyrRivalSetupPromptBehaviour : public PromptBehaviour<ZephyrRivalSetupPrompt> {
 public:
  struct LeaderPortrait {
    ZephyrLeaders leader = ZephyrLeaders::None;
    Ref<SceneObject> portrait;
  };

  void Event_Continue();
  void Event_GoBack();

  std::vector<LeaderPortrait> leaderPortraits;

 private:
  void initialize() override;
};

class ZephyrVariantsPromptBehaviour : public PromptBehaviour<ZephyrVariantsPrompt> {
 public:
  void Event_BeginGame();
  void Event_GoBack();

 private:
  void initialize() override;

  Ref<ZephyrDataController> dataController;
};

class ZephyrDifficultyPromptBehavior : public PromptBehaviour<ZephyrDifficultyPrompt> {
 public:
  enum class ZephyrDifficulties { Mercenary, Vanguard, Advisor, Paragon };

  struct DifficultyObjectArrayPair {
    ZephyrDifficulties difficulty{};
    std::vector<Ref<SceneObject>> objectsToShow;
  };

  void Event_PickRandom();
  /// Bound to every option: only the one that comes on counts.
  void SetDifficulty(bool setOn);
  void Event_Continue();
  void Event_GoBack();

  /// One for each leader and rival, the player's own first.
  std::vector<Ref<theme::PictureView>> leaderSlotImages;
  /// Mirren's portrait in the places of the rivals.
  std::string leader16RivalSprite;
  /// By level.
  std::vector<Ref<runtime::Toggle>> difficultyOptions;
  std::vector<Ref<SceneObject>> difficultyDependents;
  std::vector<DifficultyObjectArrayPair> difficultyObjects;
  std::vector<Ref<SceneObject>> showForEvergreen;
  std::vector<Ref<ZephyrDifficultyLeaderResources>> leaderResources;

 private:
  void Start() override;
  Routine setDifficulty();

  Ref<ZephyrDataController> dataController;
};

class ZephyrBladewardensPromptBehavior : public PromptBehaviour<ZephyrBladewardensPrompt> {
 public:
  void Event_Continue();
  void Event_GoBack();

  /// By level.
  std::vector<Ref<SceneObject>> difficultyOptions;
  Ref<runtime::Label> instructions;
  /// By level.
  std::vector<std::string> instructionKeys{
      "zephyr.setup.bladewardens.novice", "zephyr.setup.bladewardens.veteran",
      "zephyr.setup.bladewardens.expert", "zephyr.setup.bladewardens.expertPlus"};
  Ref<SceneObject> readyToBeginHeader;
  Ref<runtime::Label> nextButtonText;
  std::string nextLocKey = "zephyr.next";
  std::string beginLocKey = "zephyr.setup.begin";

 private:
  void Start() override;

  Ref<ZephyrDataController> dataController;
};

}  // namespace zephyr

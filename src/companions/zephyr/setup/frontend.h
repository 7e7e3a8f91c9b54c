#pragma once

#include <vector>

#include "companions/zephyr/game/enums.h"
#include "companions/zephyr/prompts/setup_prompts.h"

namespace runtime {
class Button;
class Toggle;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The first screens: which boxes the table owns, and the landing from which a game begins.
namespace zephyr {

class ZephyrDataController;
class ZephyrScreenController;

class ZephyrBaseGameChoicePromptBehaviour : public PromptBehaviour<ZephyrBaseGameChoicePrompt> {
 public:
  void Event_ToggleExpansion();
  void Event_Continue();
  void Event_BackToLodgeApp();

  Ref<runtime::Button> continueButton;
  Ref<runtime::Toggle> baseGameToggle;
  Ref<runtime::Toggle> tidefallToggle;

 private:
  void initialize() override;
  void updateContinue();

  Ref<ZephyrDataController> dataController;
};

class ZephyrExpansionChoicePromptBehavior : public PromptBehaviour<ZephyrExpansionChoicePrompt> {
 public:
  void Event_ToggleExpansion();
  void Event_Continue();
  void Event_Back();

  Ref<runtime::Toggle> gearworksToggle;
  Ref<runtime::Toggle> evergreenToggle;

 private:
  void initialize() override;

  Ref<ZephyrDataController> dataController;
};

class ZephyrLandingBehavior : public PromptBehaviour<ZephyrLanding> {
 public:
  void Event_LandingOpen();
  /// 1 to 4, as `ZephyrGameMode`.
  void Event_StartGame(int gameModeNum);
  void Event_ResumeGame();
  void Event_Back();
  void Event_Settings();
  void Event_About();
  void Event_ReturnToLDG();

  /// Leads to the hub's web page.
  Ref<SceneObject> LDGButton;
  Ref<SceneObject> resumeGame;
  Ref<SceneObject> gearworksSymbol;
  Ref<SceneObject> evergreenSymbol;

 private:
  void initialize() override;
  Routine checkLDGButtonEnabled();
  /// Asks before a new game takes the place of a saved one that these boxes cannot resume.
  Routine startOverOtherGame(ZephyrGameMode mode);
  void startGame(ZephyrGameMode mode);

  Ref<ZephyrDataController> dataController;
  Ref<ZephyrScreenController> screenController;
};

/// On the toggle of one leader.
class ZephyrLeaderSelection : public Component {
 public:
  void Event_Select(bool selected);
  ZephyrLeaders Leader() const { return leader; }

  ZephyrLeaders leader = ZephyrLeaders::None;
  Event<ZephyrLeaders> onSelected;
  Event<ZephyrLeaders> onUnselected;
};

/// What one leader starts with, at each difficulty.
class ZephyrDifficultyLeaderResources : public Component {
 public:
  struct LeaderResources {
    ZephyrLeaders leader = ZephyrLeaders::None;
    Ref<SceneObject> noviceResources;
    Ref<SceneObject> nonNoviceResources;
    /// These three may be missing.
    Ref<SceneObject> firstPlayerBonusResources;
    Ref<SceneObject> leader14NoviceResources;
    Ref<SceneObject> leader14NonNoviceResources;
  };

  void SetLeaderResources(ZephyrLeaders leader, int difficulty, bool isFirstPlayer);

  std::vector<LeaderResources> resourcesByLeader;
};

/// Shows the picture of the first pair whose expansions are all in the game.
class ZephyrExpansionImageRenderer : public Component {
 public:
  struct ExpansionSpritePair {
    ZephyrExpansionLevel expansion{};
    std::string sprite;
  };

  Ref<theme::PictureView> image;
  std::vector<ExpansionSpritePair> expansionSpritePairs;

 private:
  void Start() override;
};

}  // namespace zephyr

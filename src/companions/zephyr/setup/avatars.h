#pragma once

#include <map>
#include <vector>

#include "companions/zephyr/game/enums.h"
#include "companions/zephyr/prompts/setup_prompts.h"

namespace runtime {
class Animator;
class Button;
class Label;
class Toggle;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The screens on which the table picks leaders from a grid of toggles, one for each leader.
namespace zephyr {

class ZephyrDataController;

/// Keeps the chosen leaders in the order in which they were chosen. Each toggle carries a
/// `ZephyrLeaderSelection` whose events the builder binds to `Event_SelectLeader` and `Event_Unselectleader`.
class ZephyrChooseAvatarPromptBehaviourBase : public PromptBehaviourBase {
 public:
  static constexpr const char* PageParam = "Page";

  void Event_SelectLeader(ZephyrLeaders leader);
  void Event_Unselectleader(ZephyrLeaders leader);
  /// Picks among the toggles that are shown and live.
  void Event_PickRandom(int pickCount);

  const std::vector<ZephyrLeaders>& Selections() const { return selections; }

  Ref<runtime::Animator> promptAnimator;
  std::vector<Ref<runtime::Toggle>> leaderToggles;
  /// May be missing.
  Ref<runtime::Button> continueButton;

 protected:
  void initialize() override;
  virtual void updateUI();

  Ref<ZephyrDataController> dataController;
  std::vector<ZephyrLeaders> selections;
  int minAvatarCount = 1;
  std::map<ZephyrLeaders, Ref<runtime::Toggle>> leaderToggleMap;
};

template <class T>
class ZephyrChooseAvatarPromptBehaviour : public ZephyrChooseAvatarPromptBehaviourBase {
 public:
  Ref<T> Prompt() const { return dynamic_cast<T*>(prompt.get()); }
};

class ZephyrChooseLeaderPromptBehavior : public ZephyrChooseAvatarPromptBehaviour<ZephyrChooseLeaderPrompt> {
 public:
  void Event_ToggleAllLeaders(bool isOn);
  void Event_ToggleCOFFER(bool isOn);
  /// Also turns to the page of the picked leaders.
  void Event_PickRandom(int pickCount);
  void Event_ChangePage(int step);
  void UpdatePageButtons();
  void Event_Continue();
  void Event_GoBack();

  Ref<runtime::Toggle> allLeadersToggle;
  /// May be missing.
  Ref<runtime::Toggle> cofferToggle;
  Ref<SceneObject> pageLeftButton;
  Ref<SceneObject> pageRightButton;

 private:
  void initialize() override;
  void showAvailable();
  void setPage(int page);

  std::vector<ZephyrLeaders> availableLeaders;
  int currentPage = 0;
  int maxPage = 0;
};

class ZephyrChooseRivalsPromptBehavior : public ZephyrChooseAvatarPromptBehaviour<ZephyrChooseRivalsPrompt> {
 public:
  /// How many rivals are chosen, on `promptAnimator`: the places beyond them look empty.
  static constexpr const char* ChosenCountParam = "ChosenRivals";

  void Event_Continue();
  void Event_GoBack();

  /// Any of them may be missing.
  std::vector<Ref<runtime::Label>> rivalNameFields;

 private:
  void initialize() override;
  void updateUI() override;
};

/// Draws who goes first among the leaders and rivals, and stops its reel on that one.
class ZephyrRandomFirstPlayerPromptBehavior : public PromptBehaviour<ZephyrRandomFirstPlayerPrompt> {
 public:
  void Event_Continue();
  void Event_GoBack();

  Ref<runtime::Label> chosenLeaderName;
  /// One of `slotImages`.
  Ref<theme::PictureView> selectedImage;
  std::vector<Ref<theme::PictureView>> slotImages;

 private:
  void Start() override;
};

}  // namespace zephyr

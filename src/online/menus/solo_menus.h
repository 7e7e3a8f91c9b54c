#pragma once

#include "engine/pooling/wicker_view.h"
#include "shell/dialogs/dialog_renderer.h"
#include "storage/saves/save_meta_data.h"

namespace runtime {
class Label;
class ScrollView;
}  // namespace runtime

namespace boardgames::ui {

/// One scenario of the campaign. Its animator gets the bools "Completed" and "InProgress".
class SinglePlayerCampaignButton : public amber::WickerView {
 public:
  virtual void Init(const std::string& key, const std::string& locKey, bool unlocked, bool completed);
  virtual void Select() {}
  /// Does nothing in an app without a match model.
  virtual void StartNewGame();
  /// Asks first when the scenario has a saved game.
  void GotoScenario();
  bool inProgress() const { return metaData.has_value(); }

  std::string scenarioKey;
  /// May be missing.
  Ref<runtime::Label> text;
  /// Leaves a locked button pressable, and sets the bool "Unlocked" instead.
  bool interactableOnLocked = false;
  bool isUnlocked = false;

 private:
  static Routine continueOrRestart(Ref<SinglePlayerCampaignButton> button);

  std::optional<saves::SaveMetaData> metaData;
};

}  // namespace boardgames::ui

namespace qiv::src::menus {

/// Lists the scenarios of the campaign. A game says how far the player has come.
class SinglePlayerCampaignMenu : public DialogRenderer {
 public:
  using CampaignButton = boardgames::ui::SinglePlayerCampaignButton;

  Routine Show() override;

  Ref<CampaignButton> buttonTemplate;
  std::vector<int> scenarioKeys;
  Ref<runtime::ScrollView> scrollRect;
  Ref<SceneObject> buttonContainer;

 protected:
  virtual int campaignButtonCount() const { return static_cast<int>(scenarioKeys.size()); }
  virtual Ref<CampaignButton> spawnCampaignButton(int scenario);
  /// The number of the first scenario that is not completed; those up to it are unlocked.
  virtual int getCampaignProgression() const { return -1; }
  virtual bool isButtonSelected(int /*scenario*/) const { return false; }
  virtual void setButtonSelected(CampaignButton& button) { button.Select(); }
};

/// Chooses the opponents of a game against the computer.
class SoloGameOpponentSelectMenu : public DialogRenderer {
 public:
  static constexpr std::array difficulties{0, 1, 2};

  void SaveAILevel(int aiLevel);
  void Play() { playGameWithAI(numberOfAIPlayers); }

  int numberOfAIPlayers = 1;

 protected:
  /// For a game to override.
  virtual void playGameWithAI(int /*numOfAI*/) {}
};

/// Chooses between the campaign and a single game.
class SoloGameTypeSelectMenu : public DialogRenderer {};

}  // namespace qiv::src::menus

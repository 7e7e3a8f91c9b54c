#pragma once

#include <string>
#include <vector>

#include "companions/zephyr/game/enums.h"
#include "companions/zephyr/prompts/blitz_prompts.h"
#include "companions/zephyr/prompts/setup_prompts.h"

namespace runtime {
class Animator;
class Button;
class Label;
class RectTransform;
class Toggle;
}  // namespace runtime

namespace theme {
class PictureView;
}

// The short game: each player picks two guilds and a rival to back, in secret, and the table learns them at
// the end.
namespace zephyr {

class ZephyrDataController;

/// Shows one player on a button or a toggle.
class ZephyrSchemeAvatar : public Component {
 public:
  /// Set on a place at the reveal of the backers when its player backed another than the winner.
  static constexpr const char* kDisabledParam = "Disabled";
  /// Set on the winner's place at the reveal of the backers.
  static constexpr const char* kWinnerParam = "Winner";

  void Show(ZephyrLeaders leader);

  Ref<runtime::Animator> selectionAnimator;
  Ref<runtime::Label> avatarName;
  Ref<theme::PictureView> avatarImage;
};

class ZephyrBlitzSetupPromptBehavior : public PromptBehaviour<ZephyrBlitzSetupPrompt> {
 public:
  static constexpr const char* stepParam = "Step";

  void Event_Continue();
  void Event_GoBack();
  void Event_Help();

  Ref<runtime::Animator> anim;
  int maxStep = 4;

 private:
  void Start() override;

  int step = 1;
};

class ZephyrBlitzProgressionPromptBehavior : public PromptBehaviour<ZephyrBlitzProgressionPrompt> {
 public:
  void Event_RevealFactions();
  void Event_GameOver();
  void Event_Help();

  Ref<SceneObject> revealFactionsButton;

 private:
  void Start() override;
};

class ZephyrSchemeChoicePromptBehavior : public PromptBehaviour<ZephyrSchemeChoicePrompt> {
 public:
  static constexpr const char* leaderSelectParam = "LeaderSelect";
  static constexpr const char* factionSelectParam = "FactionSelect";
  /// Set on a player's place once the player has chosen both schemes.
  static constexpr const char* factionsSetParam = "UserSelected";
  /// Set while every player has chosen, when nobody is left to pick their face.
  static constexpr const char* allChosenParam = "AllChosen";

  void Event_ChooseLeader(int player);
  void Event_ToggleFaction();
  void Event_Continue();
  void Event_GoBack();

  Ref<runtime::Animator> anim;
  Ref<runtime::Button> continueButton;
  /// One for each player there could be.
  std::vector<Ref<ZephyrSchemeAvatar>> leaderButtons;
  Ref<runtime::Label> factionSelectReminderText;
  Ref<theme::PictureView> leaderReminderImage;
  std::string factionSelectReminderStep1Key = "zephyr.blitz.scheme.firstReminder";
  std::string factionSelectReminderStep2Key = "zephyr.blitz.scheme.secondReminder";
  /// By guild.
  std::vector<Ref<runtime::Toggle>> factionToggles;

 private:
  void Start() override;
  void finishPlayer(int player);

  Ref<ZephyrDataController> dataController;
  int choosingPlayer = -1;
  std::vector<bool> schemesSelected;
  bool allSchemesSelected = false;
};

class ZephyrSchemeRevealPromptBehavior : public PromptBehaviour<ZephyrSchemeRevealPrompt> {
 public:
  void Event_Continue();

  std::vector<Ref<SceneObject>> playerContainers;
  std::vector<Ref<theme::PictureView>> playerImages;
  std::vector<Ref<runtime::Label>> playerNames;
  std::vector<Ref<theme::PictureView>> singleSchemePlayerChoices;
  /// By guild, as a single scheme.
  std::vector<std::string> factionSpritesSingle;
  std::vector<Ref<theme::PictureView>> doubleSchemePlayerChoices;
  /// By guild, as a double scheme.
  std::vector<std::string> factionSpritesDouble;

 private:
  void Start() override;
};

class ZephyrShadowBackerChoicePromptBehavior : public PromptBehaviour<ZephyrShadowBackerChoicePrompt> {
 public:
  static constexpr const char* leaderSelectParam = "LeaderSelect";
  static constexpr const char* opponentSelectParam = "OpponentSelect";
  /// Set on a player's place once the player has chosen a backer.
  static constexpr const char* opponentSetParam = "UserSelected";
  /// Set while every player has chosen, when nobody is left to pick their face.
  static constexpr const char* allChosenParam = "AllChosen";

  void Event_ChooseLeader(int player);
  void Event_ToggleOpponent();
  void Event_Continue();
  void Event_GoBack();

  Ref<runtime::Animator> anim;
  Ref<runtime::Button> continueButton;
  std::vector<Ref<ZephyrSchemeAvatar>> leaderButtons;
  Ref<theme::PictureView> leaderReminderImage;
  /// One for each player there could be, each with its `ZephyrSchemeAvatar`.
  std::vector<Ref<runtime::Toggle>> opponentToggles;

 private:
  void Start() override;

  Ref<ZephyrDataController> dataController;
  int choosingPlayer = -1;
  std::vector<bool> schemesSelected;
  bool allSchemesSelected = false;
};

class ZephyrShadowBackerRevealPromptBehavior : public PromptBehaviour<ZephyrShadowBackerRevealPrompt> {
 public:
  static constexpr const char* revealParam = "SBReveal";

  void Event_ToggleWinner();
  void Event_Continue();
  void Event_GoBack();

  Ref<runtime::Animator> anim;
  Ref<runtime::Label> description;
  Ref<runtime::Button> continueButton;
  Ref<runtime::Label> continueLabel;
  std::vector<Ref<runtime::Toggle>> winnerToggles;
  std::vector<Ref<ZephyrSchemeAvatar>> winnerAvatars;
  std::vector<Ref<theme::PictureView>> backerImages;
  std::vector<Ref<SceneObject>> singleScoreBonuses;
  std::vector<Ref<SceneObject>> doubleScoreBonuses;
  /// The players' places, which take the size and scale of a table of three or of four.
  Ref<runtime::RectTransform> playerLayout;
  Vector2 threePlayerWH{};
  Vector2 fourPlayerWH{};
  Vector3 threePlayerScale{1};
  Vector3 fourPlayerScale{1};

 private:
  void Start() override;

  Ref<ZephyrDataController> dataController;
};

}  // namespace zephyr

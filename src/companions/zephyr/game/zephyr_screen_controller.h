#pragma once

#include <memory>

#include "companions/framework/vocabulary.h"
#include "companions/zephyr/deck/morrow_card.h"

namespace runtime {
class Animator;
}

namespace zephyr {

class MorrowDeck;
class ZephyrDataController;

class ZephyrCompanionsSection : public CompanionsSection {
 public:
  std::string SceneName() const override;
  /// "Zephyr" and the chosen expansions.
  Flavors SectionFlavors() const override;
};

/// Decides the order of the first screens, switches to the playmat, and opens each round of a larger game.
class ZephyrScreenController : public BackStackScreenController {
 public:
  /// The flag of `rootAnimator` that shows the playmat.
  static constexpr const char* activeParam = "GameRunning";

  void GotoBaseGameChoice();
  void GotoExpansionChoice();
  /// With `requireConfirm` it first asks whether to give up the game, and deletes it. `dismissPrompt` may be
  /// null.
  void GotoGameLanding(bool requireConfirm, std::shared_ptr<IDismissablePrompt> dismissPrompt = nullptr);
  void GotoPlaymat();
  void InspectPile(MorrowPile pile, bool knownOrder, bool canReshuffle);
  void PickRoundFirstPrompt();

  bool CanToggleVerbose() const { return readyForAction; }
  void ToggleVerboseMode();

  Ref<runtime::Animator> rootAnimator;
  float delayToShowHUD = 1.8F;
  /// How many starts lie between two invitations to the hub, and how many there are at most; negative for no
  /// limit.
  int lodgeUpsellResetStarts = 1;
  int lodgeUpsellLimit = -1;

  /// False while the deck moves a card.
  bool readyForAction = true;
  bool verboseMode = false;
  /// Whether this start is due an invitation to the hub.
  bool UpsellToLodge = false;

 private:
  void Awake() override;
  Routine startUp() override;

  void countStart();
  Routine gotoGameLanding(bool requireConfirm, std::shared_ptr<IDismissablePrompt> dismissPrompt);
  Routine gotoPlaymat();

  Ref<ZephyrDataController> dataController;
  Ref<MorrowDeck> morrowDeck;
};

/// Shows a prompt without a scope, in place of the screen that is there, and does not wait for it.
///
///     ShowScreen<ZephyrDifficultyPrompt>(humanPlayers, Flavors{data.LevelText()});
template <class PromptClass, class... Arguments>
void ShowScreen(Arguments&&... arguments) {
  CommandUtil::Execute(
      Display(ModalScope::None, std::make_shared<PromptClass>(std::forward<Arguments>(arguments)...)));
}

/// The scene's screen controller.
inline ZephyrScreenController& Screen() { return Finder::FindOrThrow<ZephyrScreenController>(); }

}  // namespace zephyr

/*
 * Types here hold no behaviour of their own: a constructor passes its class's flavours to a base,
 * which adds them ahead of the caller's, and the choices a screen needs stay beside them as
 * fields. Except for the landing, they derive from `ZephyrSetupPrompt`, so they can be dismissed,
 * give way to a newer prompt and carry the set-up marker. The steps under `ZephyrWizardPrompt`
 * also put the flavour of the player count in front. Answers travel back through a mutable field
 * that the behaviour fills in before it dismisses the prompt.
 */
#pragma once

#include "companions/zephyr/prompts/zephyr_prompt.h"

// The screens that lead up to a game.
namespace zephyr {

// Its class flavours are the same as those of the expansion choice and of the landing, so the
// three can be told apart by their type or by the caller's flavours, not by these two.
class ZephyrBaseGameChoicePrompt : public ZephyrSetupPrompt {
 public:
  explicit ZephyrBaseGameChoicePrompt(const Flavors& flavors = {})
      : ZephyrSetupPrompt({"Zephyr", "Frontend"}, flavors) {}
};

class ZephyrExpansionChoicePrompt : public ZephyrSetupPrompt {
 public:
  explicit ZephyrExpansionChoicePrompt(const Flavors& flavors = {})
      : ZephyrSetupPrompt({"Zephyr", "Frontend"}, flavors) {}
};

// Built from `ZephyrPrompt` and `Replaceable` directly, without the set-up marker, so code that
// looks for `IZephyrSetupPrompt` does not find it. It still gives way to any newer prompt of its
// scope and is dismissed by that.
class ZephyrLanding : public ZephyrPrompt, public Replaceable {
 public:
  ZephyrLanding(bool promptResumeGame, const Flavors& flavors)
      : ZephyrPrompt({"Zephyr", "Frontend"}, flavors), PromptResumeGame(promptResumeGame) {}

  const bool PromptResumeGame;
};

class ZephyrResumeGamePrompt : public ZephyrSetupPrompt {
 public:
  explicit ZephyrResumeGamePrompt(const Flavors& flavors)
      : ZephyrSetupPrompt({"Zephyr", "ResumeGame"}, flavors) {}

  // False until the player chooses to resume. False after the prompt is resolved can mean that the
  // game was cleared, but also that the prompt was dismissed with no choice made.
  bool ResumingGame = false;
};

/// A step that depends on how many play.
class ZephyrWizardPrompt : public ZephyrSetupPrompt {
 public:
  // Initialised after the base class, which is why the constructor works out the player count's
  // flavour from its parameter and not from this field.
  const int HumanPlayers;

 protected:
  /// `step` holds the flavours after "Zephyr" and "Frontend", with commas between them.
  ZephyrWizardPrompt(int humanPlayers, const char* step, const Flavors& flavors)
      : ZephyrSetupPrompt({LodgePromptFlavors::PlayerCountFlavor(humanPlayers), "Zephyr", "Frontend", step},
                          flavors),
        HumanPlayers(humanPlayers) {}
};

// Narrows the rule of `Replaceable`, which yields to everything. `DismissOnYield` is inherited as
// it is, so once this prompt does yield it is dismissed.
class ZephyrChooseLeaderPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrChooseLeaderPrompt(int humanPlayers, bool randomizePlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "ChooseLeader", flavors), RandomizePlayers(randomizePlayers) {}

  /// Only to the playmat and to other steps.
  bool YieldsTo(const IPrompt& otherPrompt) const override;

  const bool RandomizePlayers;
};

class ZephyrChooseRivalsPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrChooseRivalsPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "ChooseRivals", flavors) {}
};

class ZephyrRivalSetupPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrRivalSetupPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "", flavors) {}
};

class ZephyrDifficultyPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrDifficultyPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "Difficulty", flavors) {}
};

class ZephyrBladewardensPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrBladewardensPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "Bladewardens", flavors) {}
};

class ZephyrVariantsPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrVariantsPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "", flavors) {}
};

class ZephyrFirstPlayerPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrFirstPlayerPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "FirstPlayer", flavors) {}
};

// Shares the `FirstPlayer` flavour with the prompt above and adds one more in the same string, so
// whatever looks for `FirstPlayer` alone can match both.
class ZephyrRandomFirstPlayerPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrRandomFirstPlayerPrompt(int humanPlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "Randomize, FirstPlayer", flavors) {}
};

class ZephyrMorrowSetupPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrMorrowSetupPrompt(int humanPlayers, bool backToStart, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "MorrowSetup", flavors), BackToStart(backToStart) {}

  const bool BackToStart;
};

class ZephyrBlitzSetupPrompt : public ZephyrWizardPrompt {
 public:
  ZephyrBlitzSetupPrompt(int humanPlayers, bool randomizePlayers, const Flavors& flavors)
      : ZephyrWizardPrompt(humanPlayers, "BlitzSetup", flavors), RandomizePlayers(randomizePlayers) {}

  const bool RandomizePlayers;
};

}  // namespace zephyr

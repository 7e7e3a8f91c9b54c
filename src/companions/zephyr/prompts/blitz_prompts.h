/*
 * Defines the prompts of a blitz game as data: the flavors handed to the base class, the values
 * fixed at construction, and a State for those with several steps. The two choice prompts and the
 * progression prompt can be returned to, while the two reveal prompts derive from
 * ZephyrSetupPrompt instead.
 */
#pragma once

#include "companions/zephyr/prompts/zephyr_prompt.h"

// The screens of a blitz game, after its set-up.
namespace zephyr {

// The IZephyrSetupPrompt base is what ZephyrChooseLeaderPrompt::YieldsTo looks for; without it the
// leader prompt would not give way to this one.
class ZephyrSchemeChoicePrompt : public ReturnableZephyrPrompt,
                                 public Replaceable,
                                 public DynamicBack,
                                 public IZephyrSetupPrompt {
 public:
  // Return is set by the method of that name and tells a prompt that was come back to from a fresh
  // one, which starts at Announcement.
  enum class SchemeState { Announcement, LeaderSelect, FactionSelect1, FactionSelect2, Return };

  ZephyrSchemeChoicePrompt(int humanPlayers, bool randomizePlayers, const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "SchemeChoice"}, flavors),
        HumanPlayers(humanPlayers),
        RandomizePlayers(randomizePlayers) {}

  std::shared_ptr<IReturnablePrompt> Return() override;

  // Constant, so a prompt that is returned to still has the players it was made with; only State
  // moves on.
  const int HumanPlayers;
  const bool RandomizePlayers;
  SchemeState State = SchemeState::Announcement;
};

class ZephyrSchemeRevealPrompt : public ZephyrSetupPrompt {
 public:
  explicit ZephyrSchemeRevealPrompt(const Flavors& flavors)
      : ZephyrSetupPrompt({"Zephyr", "SchemeReveal"}, flavors) {}
};

class ZephyrShadowBackerChoicePrompt : public ReturnableZephyrPrompt,
                                       public Replaceable,
                                       public DynamicBack,
                                       public IZephyrSetupPrompt {
 public:
  enum class ShadowBackerState { Announcement, LeaderSelect, OpponentSelect, Return };

  explicit ZephyrShadowBackerChoicePrompt(const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "ShadowBackerChoice"}, flavors) {}

  std::shared_ptr<IReturnablePrompt> Return() override;

  ShadowBackerState State = ShadowBackerState::Announcement;
};

class ZephyrShadowBackerRevealPrompt : public ZephyrSetupPrompt, public DynamicBack {
 public:
  // Has no Return value, unlike the states of the choice prompts, since this prompt does not
  // override Return.
  enum class ShadowBackerRevealState { WinnerSelect, Reveal };

  explicit ZephyrShadowBackerRevealPrompt(const Flavors& flavors)
      : ZephyrSetupPrompt({"Zephyr", "ShadowBackerReveal"}, flavors) {}

  ShadowBackerRevealState State = ShadowBackerRevealState::WinnerSelect;
};

/// Stays up while the table plays.
class ZephyrBlitzProgressionPrompt : public ReturnableZephyrPrompt,
                                     public Replaceable,
                                     public DynamicBack,
                                     public IZephyrSetupPrompt {
 public:
  ZephyrBlitzProgressionPrompt(bool revealedSchemes, const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "BlitzProgression"}, flavors), RevealedSchemes(revealedSchemes) {}

  // Fixed for the prompt's life, so showing the other case takes a new prompt.
  const bool RevealedSchemes;
};

}  // namespace zephyr

#pragma once

#include "companions/zephyr/deck/morrow_card.h"
#include "companions/zephyr/prompts/zephyr_prompt.h"

// The playmat's controls, and what opens over a screen.
namespace zephyr {

class ZephyrPlaymatHUD : public ZephyrPrompt, public Replaceable {
 public:
  explicit ZephyrPlaymatHUD(const Flavors& flavors) : ZephyrPrompt({"Zephyr", "Playmat"}, flavors) {}

  /// Only to the landing.
  bool YieldsTo(const IPrompt& otherPrompt) const override;
};

class ZephyrInspectPilePrompt : public ZephyrSetupPrompt {
 public:
  ZephyrInspectPilePrompt(MorrowPile pile, bool knownOrder, bool canReshuffle, const Flavors& flavors)
      : ZephyrSetupPrompt({"Zephyr", "InspectPile"}, flavors),
        ReferencedPile(std::move(pile)),
        KnownOrder(knownOrder),
        CanReshuffle(canReshuffle) {}

  const MorrowPile ReferencedPile;
  const bool KnownOrder;
  bool CanReshuffle;
};

class ZephyrHelpPrompt : public ZephyrPrompt {
 public:
  explicit ZephyrHelpPrompt(const Flavors& flavors) : ZephyrPrompt({"Zephyr", "Help"}, flavors) {}
};

/// The settings are opened with the framework's `SettingsPrompt`, not with this one.
class ZephyrSettingsPrompt : public ZephyrPrompt {
 public:
  explicit ZephyrSettingsPrompt(const Flavors& flavors) : ZephyrPrompt({"Zephyr", "Settings"}, flavors) {}
};

}  // namespace zephyr

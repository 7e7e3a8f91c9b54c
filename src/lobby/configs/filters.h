#pragma once

#include "lobby/configs/match_options.h"

namespace ldg::data::configs {

/// The advanced set-up leaves nothing to ban.
class AdvancedSetupFactionBanFilter : public MatchOptionsFilter<OptionData> {
 public:
  static constexpr const char* AdvancedSetupOptionKey = "AdvancedSetup";

  using MatchOptionsFilter::GetFilteredOptions;
  Items GetFilteredOptions(Items options, const CreateLobbyGame& message) const override;
};

/// The two-player mode leaves a further seat only one option.
class MorrowModePlayerSlotFilter : public MatchOptionsFilter<std::string> {
 public:
  static constexpr const char* MorrowModeOptionKey = "IsTwoPlayerMorrow";

  explicit MorrowModePlayerSlotFilter(std::string requiredPlayerSlotValue)
      : requiredPlayerSlotValue(std::move(requiredPlayerSlotValue)) {}

  using MatchOptionsFilter::GetFilteredOptions;
  Items GetFilteredOptions(Items options, const CreateLobbyGame& message) const override;

 private:
  std::string requiredPlayerSlotValue;
};

/// Leaves a joining player the factions that are neither taken nor banned. Pellucid can be taken twice.
class JoinFactionFilter : public MatchOptionsFilter<std::string> {
 public:
  static constexpr const char* FactionKey = "Faction";
  static constexpr const char* BannedFactionsKey = "BannedFactions";

  using MatchOptionsFilter::GetFilteredOptions;
  Items GetFilteredOptions(Items options, const HFIPendingGameMetadata& game) const override;
};

}  // namespace ldg::data::configs

/*
 * Declares one configuration class per title on top of GameConfiguration, each inheriting the base
 * constructors. A class adds only what sets its title apart: string constants, an override that
 * builds match icons from a match's options and player metadata, and in one case a check that can
 * refuse a match. The create menu works through the base interface, so a title without overrides
 * gets the base behaviour.
 */
#pragma once

#include "lobby/configs/game_configuration.h"

// The titles whose matches have icons or rules of their own. The constants are keys of their options.

namespace ldg::data::configs {

/// Refuses a match whose creator has banned their own faction, or so many that the seats cannot be filled.
class CobaltGameConfiguration : public GameConfiguration {
 public:
  static constexpr const char* Faction = "Faction";
  static constexpr const char* BannedFactions = "BannedFactions";
  static constexpr const char* PlayerThree = "PlayerThree";
  static constexpr const char* PlayerFour = "PlayerFour";
  static constexpr const char* ChosenMap = "ChosenMap";
  static constexpr const char* ChosenDeck = "ChosenDeck";
  // LodgeCreateGameMenu::wouldBeCasual compares this key with the custom choices of whichever
  // title is chosen, not just this one, so changing its text also changes which matches count as
  // casual there.
  static constexpr const char* Timers = "Timers";
  static constexpr const char* AIDifficulty = "AIDifficulty";
  // This and the next constant are keys of messages, not of options. The create menu passes the
  // error of a refused match to PushError, which looks it up as a localised text, so a finished
  // sentence would not fit here.
  static constexpr const char* BanError = "game.creation.error.ban";
  static constexpr const char* PlayerCountError = "game.creation.error.playercount";
  static constexpr int MaxPlayers = 4;

  using GameConfiguration::GameConfiguration;
  std::string GetMatchIcons(const StringMap& options, const Players& playerMetadata) const override;

 private:
  bool isValidMatchConfiguration(const ConfigValues& values, std::string& error) const override;
};

class HarborGameConfiguration : public GameConfiguration {
 public:
  static constexpr const char* GameLength = "gamelength";

  using GameConfiguration::GameConfiguration;
  std::string GetMatchIcons(const StringMap& options, const Players& playerMetadata) const override;
};

class MosaicGameConfiguration : public GameConfiguration {
 public:
  static constexpr const char* AIDifficulty = "AIDifficulty";
  static constexpr const char* GenderNeutralOption = "GenderNeutralOption";
  static constexpr const char* FastPlayOption = "FastPlayOption";
  static constexpr const char* SharedVictoryOption = "SharedVictoryOption";
  // The key lacks the "Option" ending that the constant's name has; the string is what must match.
  static constexpr const char* EoTJumpInWindowOption = "EoTJumpInWindow";

  using GameConfiguration::GameConfiguration;
  std::string GetMatchIcons(const StringMap& options, const Players& playerMetadata) const override;
};

/// Its matches show no icons.
class RivetGameConfiguration : public GameConfiguration {
 public:
  using GameConfiguration::GameConfiguration;
};

class TundraGameConfiguration : public GameConfiguration {
 public:
  static constexpr const char* AIDifficulty = "AIDifficulty";

  using GameConfiguration::GameConfiguration;
  std::string GetMatchIcons(const StringMap& options, const Players& playerMetadata) const override;
};

}  // namespace ldg::data::configs

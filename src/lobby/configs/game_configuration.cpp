/*
 * Answers questions about a title's settings, gathers its options into common lists and runs the
 * check of a match before it is created. The lists share their options with the configuration, so
 * a change made through them is a change to its live state. Titles override the icons and the
 * protected check; the defaults here show no icons and accept everything.
 */
#include "lobby/configs/game_configuration.h"

#include <algorithm>

namespace ldg::data::configs {

bool GameConfiguration::IsGameModeAllowed(GameMode mode) const {
  return std::ranges::count(settings.allowedGameModes, mode) > 0;
}

GameConfiguration::List<CreateMatchOption> GameConfiguration::AllCreateOptions() const {
  List<CreateMatchOption> all(CreateToggles().begin(), CreateToggles().end());
  all.insert(all.end(), CreateCustomChoices().begin(), CreateCustomChoices().end());
  all.insert(all.end(), CreateMultiChoices().begin(), CreateMultiChoices().end());
  return all;
}

GameConfiguration::List<JoinMatchOption> GameConfiguration::AllJoinOptions() const {
  return {JoinCustomChoices().begin(), JoinCustomChoices().end()};
}

std::string GameConfiguration::GetMatchIcons(const StringMap& /*options*/,
                                             const Players& /*playerMetadata*/) const {
  return {};
}

bool GameConfiguration::IsValidMatchConfiguration(std::string& error) const {
  ConfigValues values;
  for (const auto& option : AllCreateOptions()) {
    // Collects the live values, whose converted texts date from their last conversion for a
    // message. Options must be written before this check.
    values.push_back(option->BaseOption());
  }
  return isValidMatchConfiguration(values, error);
}

bool GameConfiguration::isValidMatchConfiguration(const ConfigValues& /*values*/,
                                                  std::string& /*error*/) const {
  return true;
}

}  // namespace ldg::data::configs

#pragma once

#include "lobby/configs/game_configuration.h"

namespace ldg::data::configs {

/// Reads one of the files in assets/game_configs, which docs/match_configurations.md describes. Throws for
/// anything that is wrong with it.
std::shared_ptr<GameConfiguration> ReadGameConfiguration(std::string_view fileName, std::string_view text);

}  // namespace ldg::data::configs

#pragma once

#include <unordered_map>

#include "lobby/configs/game_configuration.h"

namespace ldg::data::configs {

/// Loads the titles' match configurations from their bundle, a frame or two after it has started.
class GameConfigurationProvider : public Component {
 public:
  /// By client code in any case. Null, with a warning, for an unknown title and while loading.
  std::shared_ptr<GameConfiguration> Get(const std::string& client) const;

  /// The folder of the bundle. The build packs one set, which serves every device.
  std::string currentPlatform = "Android";

 private:
  void Start() override { StartRoutine(load()); }
  Routine load();

  std::unordered_map<std::string, std::shared_ptr<GameConfiguration>> clientConfigurationMap;
};

}  // namespace ldg::data::configs

#pragma once

#include <functional>

#include "engine/platform/instantiators.h"
#include "runtime/ui/widgets/toggle.h"
#include "runtime/vocabulary.h"

namespace ldg::menus {

/// Lets other code press the main menu's toggles as the player would.
class LodgeMainNav : public Component {
 public:
  void SimulateNewsClick();
  void SimulateGamesClick();
  void SimulateLobbyClick();
  void SimulateChatClick();
  void SimulateCollectClick();

  Ref<runtime::Toggle> news;
  Ref<runtime::Toggle> games;
  Ref<runtime::Toggle> lobby;
  Ref<runtime::Toggle> chat;
  Ref<runtime::Toggle> collection;

  /// Waits until the lobby is on screen and connected, then opens its create-match dialog for a game.
  std::function<Routine(std::string alias)> createGameOnceConnected;
};

/// Has the scene's platform-dependent windows made, in order, a frame after the start.
class LodgeModalInitializer : public Component {
 public:
  std::vector<Ref<hfi::core::platformdependent::PlatformDependentInstantiator>> instantiators;

 private:
  void Start() override { StartRoutine(instantiateAll()); }
  Routine instantiateAll();
};

}  // namespace ldg::menus

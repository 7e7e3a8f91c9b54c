#pragma once

#include <vector>

#include "online/games/lobby_hooks.h"
#include "shell/vocabulary.h"

namespace runtime {
class Toggle;
}

namespace boardgames::src::menus {

/// One tab of the lobby frame.
struct LobbyScreenData {
  std::string Name;
  Ref<DialogRenderer> Screen;
  Ref<runtime::Toggle> Toggle;
  /// Enabled only while the tab is visible; may be missing.
  Ref<Component> InputContext{};
};

/// The tabbed frame around the open matches and the player's own games. A tab's screen shows itself by
/// calling `SetCurrentView` and then the frame's `Show`, which hides the tab that was left.
class GameLobby : public DialogRenderer, public online::ILobbyFrame {
 public:
  static constexpr const char* LiveGameScreen = "LiveGames";
  static constexpr const char* ActiveGameScreen = "ActiveGames";

  Routine Show() override;
  void GoBack() override;

  /// The player's own games when one of them waits for a move, else the open matches. Until the badge has a
  /// count, the blocking spinner is up.
  void SetDefaultView();
  /// Shows and hides nothing yet. Throws for an unknown name.
  void SetCurrentView(const std::string& name);
  void SwitchToScreen(const std::string& name) override { SetCurrentView(name); }
  /// Does nothing for an unknown name or the current tab.
  void GotoScreen(const std::string& name);
  /// Null at first.
  const LobbyScreenData* CurrentView() const { return find(currentView); }

  bool setDefaultViewOnAwake = true;
  std::vector<LobbyScreenData> screens;

 private:
  void Awake() override;
  void reactToBackKey() override { GoBack(); }
  static void takeDown(DialogRenderer& screen);
  Routine chooseViewOnceCounted();
  const LobbyScreenData* find(const std::string& name) const;

  std::string currentView;
  std::string viewToHide;
};

}  // namespace boardgames::src::menus

#pragma once

#include "shell/dialogs/confirm_dialogs.h"

namespace runtime {
class InputField;
class Toggle;
}  // namespace runtime

namespace qiv::src::menus {

/// The ways to play with other people. The online ones lead through the sign-in form.
class MultiplayerGameSelect : public DialogRenderer {
 public:
  void CreateFriendMatch();
  void PlayRankedMatch();
  void ContinueOnlineMatch();
  /// Asks first when there is a saved pass-and-play game.
  void PlayPassAndPlayMatch();
};

/// Asks how many people share the device, and for their names. Both are remembered.
class PassAndPlayNameDialog : public DialogRenderer {
 public:
  struct PlayerCountToggle {
    int Count = 0;
    Ref<runtime::Toggle> Toggle{};
  };

  Routine Show() override;
  void Event_NumPlayersChanged(const Ref<runtime::Toggle>& toggle);
  void toggleNameFields(int count);
  /// There are four slots.
  static void SaveUsernamesForSlot(const std::vector<std::string>& usernames);
  /// For a game to override.
  virtual void GoToGame() {}

  /// The row of each of `names`.
  std::vector<Ref<SceneObject>> selectables;
  std::vector<Ref<runtime::InputField>> names;
  std::vector<PlayerCountToggle> playerCountToggles;

 protected:
  bool goingToGame = false;
};

/// For a button that leads to the names of a pass-and-play game. It asks first when the scenario has a save.
class GotoPassAndPlay : public Component {
 public:
  void OnClick();

  std::string scenarioKey;
};

/// An error that concerns some games, which it lists.
class GamesListErrorDialog : public ErrorDialog {
 public:
  using ErrorDialog::WithMessage;
  GamesListErrorDialog& WithMessage(std::string text, const std::vector<std::string>& games);

  Ref<runtime::Label> gameList;
};

}  // namespace qiv::src::menus

#pragma once

#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// The menus' navigation bar. Its buttons lead away from `DialogRenderer::Top`, and do nothing until a
/// dialog has been shown.
class GlobalNav : public Component {
 public:
  /// These two go by way of the sign-in form.
  void OpenFriendsList() const { signInThenOpen(friendList); }
  void GoToLeaderboards() const { signInThenOpen(leaderboards); }
  void OpenRules() const;
  void OptionsMenu() const { open(*optionsMenu); }
  void OfflineOptionsMenu() const { open(*offlineOptionsMenu); }

  Ref<runtime::Label> username;
  /// Its "LoggedIn" says whether a screen name is remembered.
  Ref<runtime::Animator> animator;

  // These dialogs belong to higher modules, so the builder names those that its buttons need.
  Ref<DialogRenderer> loginForm;
  Ref<DialogRenderer> friendList;
  Ref<DialogRenderer> leaderboards;
  Ref<DialogRenderer> optionsMenu;
  Ref<DialogRenderer> offlineOptionsMenu;

 private:
  void Update() override;

  void signInThenOpen(const Ref<DialogRenderer>& destination) const;
  static void open(DialogRenderer& destination);
};

}  // namespace qiv::src::menus

#pragma once

#include "shell/vocabulary.h"

namespace runtime {
class Label;
}

namespace qiv::src::match::behaviours::renderers::dialogs {

/// The way to the app's other settings dialogs, each of which its scene must have.
class OptionsMenuRenderer : public DialogRenderer {
 public:
  Routine Show() override;
  /// Does nothing before the dialog has first been shown.
  void GoBack() override;

  void ShowChangePassword();
  void OpenRules();
  /// In the browser; without an address for the terms it does nothing.
  void OpenEula();
  void OpenEulaInApp();
  virtual void LogIn();
  virtual void ChangeUser();
  /// Asks first, if the scene has a dialog for that.
  void QuitGame();

  /// May be missing.
  Ref<runtime::Label> username;
  /// By whether the player is remembered as signed in. During a match neither group shows.
  std::vector<Ref<SceneObject>> offlineOnly;
  std::vector<Ref<SceneObject>> onlineOnly;
  /// Hidden on waking, on any platform.
  std::vector<Ref<SceneObject>> desktopOnly;

 private:
  void Awake() override;
  /// Where the keys will stand when this menu is back.
  void keysComeBackHere();

  bool wasShown = false;
};

/// For a button that opens the scene's options.
class OptionsMenuButton : public Component {
 public:
  void OpenOptions();
};

}  // namespace qiv::src::match::behaviours::renderers::dialogs

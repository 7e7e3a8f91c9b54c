#pragma once

#include "shell/dialogs/dialog_renderer.h"

/// Offers the tutorial. A game that has one overrides `StartTutorialMatch`.
class PromptForTutorialMenu : public qiv::src::menus::DialogRenderer, public qiv::src::menus::IInterstitial {
 public:
  /// False once the player has answered `Never`.
  static bool ShouldPrompt();

  virtual void Yes();
  void NotRightNow();
  void Never();
  virtual void StartTutorialMatch() {}

  /// In seconds.
  float InitPromptDelay = 4;
  float ExitTutorialPromptDelay = 2;
};

/// Pushes the tutorial offer after a delay, and ends when that is hidden again.
class GameInitTutorialPrompt : public Command {
 public:
  virtual float GetPromptDelay(const PromptForTutorialMenu& dialog) const { return dialog.InitPromptDelay; }

 private:
  Routine execute() override;
};

/// The same, for when a tutorial has just been left.
class ExitTutorialPrompt : public GameInitTutorialPrompt {
 public:
  float GetPromptDelay(const PromptForTutorialMenu& dialog) const override {
    return dialog.ExitTutorialPromptDelay;
  }
};

/// The update check, and then the tutorial offer.
class GameInitStartupPrompts : public Command {
 private:
  Routine execute() override;
};

#pragma once

#include <string>

#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

class QuitConfirmDialog : public DialogRenderer {
 public:
  void Confirm();
  void Deny() { GoBack(); }
  void Event_Show() { CommandUtil::Execute(Show()); }
};

/// Says that this version can no longer be used. Its button opens the store and quits.
class UpgradeDialog : public DialogRenderer {
 public:
  std::string upgradeURL() const;
  void Ok() { CommandUtil::Execute(openStoreAndQuit(upgradeURL())); }

 private:
  static Routine openStoreAndQuit(std::string url);
};

/// Asks whether to keep a new screen mode, and answers no by itself, since the player may be unable to see.
class ConfirmScreenChangeDialogRenderer : public DialogRenderer {
 public:
  enum class Confirmation { Waiting = 0, Reverted = 1, Confirmed = 2 };

  Confirmation ConfirmationStatus() const { return confirmationStatus; }
  void Confirm() { confirmationStatus = Confirmation::Confirmed; }
  void Cancel() { confirmationStatus = Confirmation::Reverted; }

  /// In seconds; it reverts when less than one is left.
  float confirmationTime = 10;
  /// May be missing.
  Ref<runtime::Label> timeLeftText;

 private:
  Routine show() override;
  Routine countDown();

  Confirmation confirmationStatus = Confirmation::Waiting;
  RoutineHandle countdown;
};

}  // namespace qiv::src::menus

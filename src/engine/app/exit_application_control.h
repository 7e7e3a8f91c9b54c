#pragma once

#include <memory>

#include "engine/app/endorsement.h"
#include "foundation/application_quit_handler.h"
#include "foundation/commands/command.h"
#include "runtime/device/application.h"

namespace hfi::core::client {

/// For active components with work that must end before the app does.
class IBlockingApplicationQuitHandler {
 public:
  virtual ~IBlockingApplicationQuitHandler() = default;

  /// All such commands run side by side, and how they end does not matter.
  virtual std::shared_ptr<commands::Command> HandleBlockingApplicationQuit() = 0;
};

struct ExitApplicationRequest : endorsement::Request {};

/// The orderly quit. While enabled, it turns down the system's and the app's wish to quit, asks the endorser,
/// waits for the blocking handlers, tells the other handlers, and then quits itself.
class ExitApplicationControl : public Component {
 public:
  /// Forces the quit through the control that `Finder` finds, or directly when there is none.
  static void GlobalForceQuit();

  void RequestQuit();
  /// Skips the endorsement, but not the handlers.
  void ForceQuit();

  /// Lets every quit pass without the sequence.
  bool quitImmediately = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void wantsToQuit(runtime::Application::QuitRequest& request);
  Routine requestQuit();
  Routine safeQuit();
  Routine dispatchBlockingQuit();
  void dispatchQuit();

  bool quitting = false;
  bool quitApproved = false;
};

}  // namespace hfi::core::client

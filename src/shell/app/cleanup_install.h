#pragma once

#include "foundation/vocabulary.h"

/// Deletes all that the app has stored on the device, and quits. It asks nothing: the caller does.
///
/// A data folder that the user named, and that held other files when the app first used it, is not the app's
/// to delete. There only the preferences are forgotten.
class CleanupInstall : public Command {
 private:
  Routine execute() override;
};

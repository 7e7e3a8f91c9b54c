#pragma once

#include <string>

#include "foundation/vocabulary.h"

/// Asks for the permission to write to external storage, which an Android app needs when it is installed
/// there. Anywhere else it ends at once.
class PromptForAndroidExternalPermissions : public Command {
 public:
  explicit PromptForAndroidExternalPermissions(std::string packageName)
      : packageName(std::move(packageName)) {}

  bool isAndroidInstallExternal() const;

 private:
  Routine execute() override;
  bool shouldAsk() const;
  Routine remind();

  std::string packageName;
};

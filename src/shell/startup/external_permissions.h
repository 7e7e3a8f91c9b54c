#pragma once

#include <string>

#include "foundation/vocabulary.h"

/// Asks for the permission to write to external storage, which an Android app needs when it is installed
/// there. Anywhere else it ends at once.
class PromptForAndroidExternalPermissions : public Command {
 public:
  explicit PromptForAndroidExternalPermissions(std::string packageName)
      : packageName(std::move(packageName)) {}

  /// The bit of the application flags that tells an install on external storage.
  static constexpr std::int32_t FLAG_EXTERNAL_STORAGE = 0x40000;

  bool isAndroidInstallExternal() const;

  // The texts, by their keys.
  std::string externalPermissionQuery = "android.externalpermissions.query";
  std::string externalPermissionReminder = "android.externalpermissions.reminder";
  std::string externalPermissionWarning = "android.externalpermissions.warning";
  std::string yesLabel = "generic.yes";
  std::string noLabel = "button.no";
  std::string skipLabel = "button.skip";
  std::string okLabel = "generic.ok";

 private:
  Routine execute() override;
  bool shouldAsk() const;
  Routine remind();

  std::string packageName;
};

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/vocabulary.h"
#include "runtime/device/device_info.h"
#include "runtime/json/members.h"

namespace boardgames::menus {

/// A version of the app, and what the update service says about the newest one.
struct UpdateVersionInfo {
  /// Reads the first three numbers of "1.8.3.987"; none unless there are three.
  static std::optional<UpdateVersionInfo> FromString(std::string_view text);

  /// The newer of the two; this one when they are equal.
  const UpdateVersionInfo& compareVersion(const UpdateVersionInfo& other) const;
  /// "1.8.3"
  std::string ToVersionString() const;
  std::string ToString() const;
  void Describe(runtime::MemberList& members);

  int majorVersion = 0;
  int minorVersion = 0;
  int hotfixVersion = 0;
  std::string upgradeURL{};
  /// The app quits after offering the upgrade, whatever the answer.
  bool forceClose = false;
};

/// Asks the update service for the newest version, and offers it to the player.
class AutoUpdateCheck : public Component {
 public:
  static constexpr char PlatformAndroid[] = "android";
  static constexpr char PlatformIos[] = "ios";
  static constexpr char PlatformSwitch[] = "switch";
  static constexpr char PlatformSteam[] = "steam";
  /// The name by which the update service knows each platform that it serves; the editors are not in it.
  static inline const std::map<runtime::RuntimePlatform, std::string> platformMap{
      {runtime::RuntimePlatform::OSXPlayer, PlatformSteam},
      {runtime::RuntimePlatform::WindowsPlayer, PlatformSteam},
      {runtime::RuntimePlatform::LinuxPlayer, PlatformSteam},
      {runtime::RuntimePlatform::Android, PlatformAndroid},
      {runtime::RuntimePlatform::IPhonePlayer, PlatformIos},
      {runtime::RuntimePlatform::Switch, PlatformSwitch}};

  /// A request that fails leaves what an earlier one found. Throws for an answer that cannot be read, naming
  /// the descriptor by its address.
  Routine autoUpdateCheck();
  bool shouldUpgrade() const;
  /// Needs a `ConfirmOrCancelDialog`. Does nothing unless a check has found both versions.
  Routine DoUpgrade();

  std::string confirmKey = "confirm";
  std::string cancelKey = "cancel";
  std::string editorTestingPlatform = "ios";

 private:
  std::string platformName() const;

  std::string platformString;
  std::optional<UpdateVersionInfo> upgradeVersion;
  std::optional<UpdateVersionInfo> currentVersion;
};

}  // namespace boardgames::menus

/// Runs the check and the offer of the `AutoUpdateCheck`, if there is one.
class PromptForUpdateCheck : public Command {
 private:
  Routine execute() override;
};

/*
 * Leads the player through up to three dialogs: the question, a reminder if the answer is not yes,
 * and a warning if the reminder is answered with no. `shouldAsk` decides whether any of them
 * appears. Only that last no clears the preference, so a skipped question can come back at the
 * next start.
 */
#include "shell/startup/external_permissions.h"

#include "foundation/text/l.h"
#include "runtime/core/format.h"
#include "runtime/device/android_bridge.h"
#include "runtime/device/application.h"
#include "runtime/device/device.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "storage/settings/prefs.h"

using qiv::src::menus::PermissionsConfirmOrCancelDialog, qiv::src::menus::PermissionsOkDialog;
using runtime::AndroidBridge, runtime::Format;

namespace {

/// Long enough for a dialog to have hidden before it is used again.
constexpr double kPauseSeconds = 0.5;

bool IsAndroid() { return runtime::Application::Platform() == runtime::RuntimePlatform::Android; }

AndroidBridge& Android() { return runtime::Device::Current().Android(); }

}  // namespace

// Flags of 0x40001 keep 0x40000 after the mask and count as external; 0x1 leaves zero. The
// platform is tested first, so the Android bridge is not used elsewhere.
bool PromptForAndroidExternalPermissions::isAndroidInstallExternal() const {
  return IsAndroid() && (Android().ApplicationFlags(packageName) & FLAG_EXTERNAL_STORAGE) != 0;
}

bool PromptForAndroidExternalPermissions::shouldAsk() const {
  // Other platforms count as writable. All three conditions are read before the decision, so the
  // log shows each of them even when the first already settles it.
  const bool canWrite = !IsAndroid() || Android().HasPermission(AndroidBridge::kWriteExternalStorage);
  Log::Info(Format("canWrite: {0}", canWrite));
  const bool shouldPrompt = Prefs().PromptForAndroidPermissions.Get();
  Log::Info(Format("shouldPrompt: {0}", shouldPrompt));
  const bool isExternal = isAndroidInstallExternal();
  Log::Info(Format("is installed external: {0}", isExternal));
  return shouldPrompt && isExternal && !canWrite;
}

Routine PromptForAndroidExternalPermissions::execute() {
  if (!shouldAsk()) co_return;

  const Ref question = Finder::FindOrThrow<PermissionsConfirmOrCancelDialog>();
  question->WithMessage(L::LT(externalPermissionQuery), L::LT(yesLabel), L::LT(skipLabel));
  Log::Info("show permission query");
  co_yield question->ShowUntilResolved();
  if (question->Result == true) {
    Log::Info("request permission external storage write");
    // The system's answer is not looked at here; the next start checks the permission afresh.
    Android().RequestPermission(AndroidBridge::kWriteExternalStorage);
  } else {
    co_yield StepThrough(remind());
  }
}

Routine PromptForAndroidExternalPermissions::remind() {
  // The reminder reuses the dialog that `execute` has just closed.
  co_yield WaitForSeconds(kPauseSeconds);
  const Ref question = Finder::FindOrThrow<PermissionsConfirmOrCancelDialog>();
  question->WithMessage(L::LT(externalPermissionReminder), L::LT(yesLabel), L::LT(noLabel));
  Log::Info("show permission reminder");
  co_yield question->ShowUntilResolved();
  // Anything but no leaves the preference set, so the question returns at the next start while the
  // permission is lacking.
  if (question->Result != false) co_return;

  Prefs().PromptForAndroidPermissions.Set(false);
  Log::Info("set prompt for android permissions to false");
  co_yield WaitForSeconds(kPauseSeconds);
  auto& warning = Finder::FindOrThrow<PermissionsOkDialog>();
  warning.WithMessage(L::LT(externalPermissionWarning), L::LT(externalPermissionWarning), L::LT(okLabel));
  Log::Info("show permission warning");
  co_yield warning.ShowUntilOk();
}

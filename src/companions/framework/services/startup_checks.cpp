/*
 * Runs two checks when their components start: whether a newer release can be offered, and whether
 * an unfinished game can be resumed. The update check downloads a descriptor, compares it with the
 * running version and either opens a dialog or destroys its own object. The resume check reads a
 * saved scene name, then shows or hides its notice and loads the scene after a delay.
 */
#include "companions/framework/services/startup_checks.h"

#include "companions/framework/views/managers.h"
#include "companions/framework/views/ui_manager.h"
#include "content/web/web_request_command.h"
#include "engine/app/client_version.h"
#include "foundation/text/l.h"
#include "runtime/core/format.h"
#include "runtime/core/random.h"
#include "runtime/device/application.h"
#include "runtime/device/preferences.h"
#include "runtime/json/json.h"
#include "runtime/scene/scenes.h"
#include "shell/startup/update_check.h"
#include "storage/settings/prefs.h"

namespace companions {
namespace {

using boardgames::menus::UpdateVersionInfo;
using hfi::core::networking::commands::HfiWebRequestCommand;

struct UpdateHistory {
  bool hasUpdated = false;
};

const char* PlatformWord() {
  using enum runtime::RuntimePlatform;
  const runtime::RuntimePlatform platform = runtime::Application::Platform();
  // The two editors ask for the same descriptor as an iPhone; every other platform gets the
  // "android" one.
  return platform == IPhonePlayer || platform == OSXEditor || platform == WindowsEditor ? "ios" : "android";
}

// A failed request and unreadable JSON both give an empty result, which the caller treats as no
// update.
std::optional<UpdateVersionInfo> ReadDescriptor(const HfiWebRequestCommand& request) {
  if (!request.Response().Success()) return std::nullopt;
  try {
    return runtime::ReadJson<UpdateVersionInfo>(request.Response().Text().value_or(""),
                                                runtime::JsonDialect::Fields);
  } catch (const runtime::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

AutoUpdateCheck::AutoUpdateCheck()
    : baseURL(Prefs().VersionURL.Get() + "bramble-dist/update/{0}.json?cb={1}") {}

void AutoUpdateCheck::Start() {
  // The flag is set before the request goes out, so a failed check is not repeated in this run.
  // Later instances stop here and are not kept across scenes.
  if (std::exchange(Static<UpdateHistory>().hasUpdated, true)) return;
  sceneObject().KeepAcrossScenes();
  StartRoutine(check());
}

Routine AutoUpdateCheck::check() {
  const auto request = Make<HfiWebRequestCommand>(
      runtime::Format(baseURL, PlatformWord(), runtime::Random::Range(0, 1'000'000)));
  co_yield request;

  const std::optional<UpdateVersionInfo> upgrade = ReadDescriptor(*request);
  const std::optional<UpdateVersionInfo> current = UpdateVersionInfo::FromString(ClientVersion::Version());
  // `compareVersion` returns one of its two operands by reference, so comparing addresses tells
  // whether the upgrade was picked. A live `Managers` is required too, because it owns the dialog.
  if (upgrade && current && &current->compareVersion(*upgrade) == &*upgrade && Managers::Get()) {
    offer(L::LT("auto.update.body", current->ToVersionString(), upgrade->ToVersionString()),
          upgrade->upgradeURL);
  } else {
    Destroy(sceneObject());
  }
}

void AutoUpdateCheck::offer(const std::string& question, const std::string& upgradeURL) {
  // The answer arrives after `check` has ended and its descriptor is gone, so the lambda holds its
  // own copy of the address. Either answer destroys the object; only 0 opens the page first.
  const auto onAnswer = [object = Ref(sceneObject()), upgradeURL](UIView& /*dialog*/, int answer) {
    if (answer == 0) {
      runtime::Application::OpenUrl(upgradeURL);
    }
    Destroy(object);
    return true;
  };
  Managers::Get()->ui->confirmDialog(onAnswer, "auto.update.title", question, "auto.update.confirm",
                                     "auto.update.cancel");
}

void ResumeGameInProgress::Start() {
  const std::string scene = runtime::Preferences::GetString("gameInProgress");
  const bool canResume = runtime::Scenes::Exists(scene);
  resumeUI->SetActive(canResume);
  if (canResume) {
    StartRoutine(resume(scene));
  }
}

// The name is taken by value because `Start` and its local string are gone when the routine wakes
// after two seconds.
Routine ResumeGameInProgress::resume(std::string scene) {
  co_yield WaitForSeconds(2);
  runtime::Scenes::LoadAsync(std::move(scene));
}

}  // namespace companions

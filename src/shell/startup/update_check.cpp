/*
 * Fetches a JSON descriptor of the newest version, compares it with the running client's version
 * and, if the client is older, asks the player whether to open the upgrade URL.
 * `PromptForUpdateCheck` drives the steps in order: `autoUpdateCheck` fills the two stored
 * versions, `shouldUpgrade` compares them, and `DoUpgrade` shows the dialog. A failed request
 * leaves both versions as they were, and without both of them nothing is offered.
 */
#include "shell/startup/update_check.h"

#include "content/web/web_request_command.h"
#include "engine/app/client_version.h"
#include "engine/app/exit_application_control.h"
#include "foundation/text/l.h"
#include "runtime/core/format.h"
#include "runtime/core/random.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/json/json.h"
#include "shell/app/app_commands.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "storage/settings/prefs.h"

namespace boardgames::menus {

using hfi::core::networking::commands::HfiWebRequestCommand;
using qiv::src::menus::ConfirmOrCancelDialog;
using runtime::Format, runtime::RuntimePlatform;

namespace {

// A random number from this range fills the URL's second placeholder, so that repeated checks
// rarely share an address that a cache could answer.
constexpr int kCacheBreakers = 1'000'000;

/// Reads the number before the next dot, and moves past that dot.
bool TakeNumber(std::string_view& text, int& number) {
  const std::string_view part = text.substr(0, text.find('.'));
  // For "8.3" this takes 8 and leaves "3"; after the last number there is no dot to pass, and the
  // minimum keeps the cut within the text.
  text.remove_prefix(std::min(part.size() + 1, text.size()));
  const std::optional<int> read = runtime::ParseWhole<int>(runtime::unicode::Trim(part));
  if (read) number = *read;
  return read.has_value();
}

/// The address as a log may show it: without a user's name and password, a query or a fragment.
std::string AddressForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t host = url.find("://");
  const std::size_t start = host == std::string_view::npos ? 0 : host + 3;
  const std::size_t at = url.find('@', start);
  // An '@' behind the first slash is part of the path, not the end of a name and password. With no
  // slash at all, `find` gives `npos`, the largest value, so the '@' still counts.
  if (at == std::string_view::npos || at > url.find('/', start)) return std::string(url);
  return std::string(url.substr(0, start)) + std::string(url.substr(at + 1));
}

}  // namespace

std::optional<UpdateVersionInfo> UpdateVersionInfo::FromString(std::string_view text) {
  UpdateVersionInfo version;
  for (int* number : {&version.majorVersion, &version.minorVersion, &version.hotfixVersion}) {
    if (!TakeNumber(text, *number)) return std::nullopt;
  }
  return version;
}

// Compares number by number from the left, so 1.10.0 is newer than 1.9.5. The result refers to one
// of the two operands, which must outlive it.
const UpdateVersionInfo& UpdateVersionInfo::compareVersion(const UpdateVersionInfo& other) const {
  const bool isOlder = std::tie(majorVersion, minorVersion, hotfixVersion) <
                       std::tie(other.majorVersion, other.minorVersion, other.hotfixVersion);
  return isOlder ? other : *this;
}

std::string UpdateVersionInfo::ToVersionString() const {
  return Format("{0}.{1}.{2}", majorVersion, minorVersion, hotfixVersion);
}

std::string UpdateVersionInfo::ToString() const {
  return Format("[UpdateVersionInfo majorVersion={0}, minorVersion={1}, hotfixVersion={2}, upgradeURL={3}]",
                majorVersion, minorVersion, hotfixVersion, upgradeURL);
}

void UpdateVersionInfo::Describe(runtime::MemberList& members) {
  members.Add("majorVersion", majorVersion)
      .Add("minorVersion", minorVersion)
      .Add("hotfixVersion", hotfixVersion)
      .Add("upgradeURL", upgradeURL)
      .Add("forceClose", forceClose);
}

std::string AutoUpdateCheck::platformName() const {
  switch (const RuntimePlatform platform = runtime::Application::Platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
      return editorTestingPlatform;
    default:
      if (const auto known = platformMap.find(platform); known != platformMap.end()) return known->second;
      throw NotSupportedException("There are no updates for this platform.");
  }
}

Routine AutoUpdateCheck::autoUpdateCheck() {
  platformString.clear();
  platformString = platformName();
  const std::string url =
      Format(Prefs().UpdateCheckURL.Get(), platformString, runtime::Random::Range(0, kCacheBreakers));
  if (url.find("tests") != std::string::npos) {
    throw InvalidOperationException("You can't use the word tests in the url on a release build!");
  }
  if (url.empty()) co_return;

  const auto request = Make<HfiWebRequestCommand>(url);
  co_yield StepThrough(request);
  if (request->Response().Success()) {
    const std::string descriptor = request->Response().Text().value_or("");
    try {
      upgradeVersion = runtime::ReadJson<UpdateVersionInfo>(descriptor, runtime::JsonDialect::Fields);
    } catch (const runtime::JsonError& error) {
      throw runtime::JsonError(
          Format("The update descriptor {0} could not be read: {1}", AddressForLog(url), error.what()));
    }
    // Set only once the descriptor has been read; it becomes empty if the client's version does
    // not start with three readable numbers.
    currentVersion = UpdateVersionInfo::FromString(ClientVersion::Version());
  }
}

bool AutoUpdateCheck::shouldUpgrade() const {
  if (!upgradeVersion || !currentVersion || platformString == PlatformSwitch) return false;
  // Compares addresses, not values: `compareVersion` returns its argument only if that is strictly
  // newer. With 1.8.3 running, 1.8.4 is offered and 1.8.3 is not.
  return &currentVersion->compareVersion(*upgradeVersion) == &*upgradeVersion;
}

Routine AutoUpdateCheck::DoUpgrade() {
  if (!upgradeVersion || !currentVersion) co_return;
  // A copy, since the stored version can change while the dialog waits; the code after the wait
  // uses no member of this component.
  const UpdateVersionInfo upgrade = *upgradeVersion;
  const std::string question = L::LT(upgrade.forceClose ? "auto.update.body.forced" : "auto.update.body",
                                     currentVersion->ToVersionString(), upgrade.ToVersionString());

  const Ref<ConfirmOrCancelDialog> dialog = Finder::FindOrThrow<ConfirmOrCancelDialog>();
  co_yield dialog->WithMessage(question, L::LT(confirmKey), L::LT(cancelKey)).ShowUntilResolved();
  if (dialog && dialog->Result == true) {
    co_yield Make<OpenURL>(upgrade.upgradeURL);
  }
  if (upgrade.forceClose) {
    hfi::core::client::ExitApplicationControl::GlobalForceQuit();
  }
}

}  // namespace boardgames::menus

Routine PromptForUpdateCheck::execute() {
  const auto check = Finder::TryFind<boardgames::menus::AutoUpdateCheck>();
  if (!check) co_return;

  co_yield check->autoUpdateCheck();
  // The component may be gone after the request. `ForceUpdatePrompt` skips the comparison, and
  // with it the Switch exclusion, and is cleared before the offer so that it works once.
  if (check && (Prefs().ForceUpdatePrompt.Get() || check->shouldUpgrade())) {
    Prefs().ForceUpdatePrompt.Set(false);
    co_yield check->DoUpgrade();
  }
}

/*
 * Runs a loop that checks the local file, downloads it if need be, and leaves only on success,
 * when it remounts and loads the startup scene. Each step reports through the shared outcome,
 * which the loop reads to choose between going on and showing an error. The error dialog holds the
 * loop until a flag is cleared by the retry event. Meanwhile Update polls the current download
 * command each frame for the state text and the bar.
 */
#include "content/obb/boardgames_obb_behaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/obb/assert_obb_repeatable_command.h"
#include "content/obb/download_obb_repeatable_commands.h"
#include "content/obb/obb.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scenes.h"
#include "storage/settings/prefs.h"

namespace boardgames::obb {
namespace {

using namespace DownloadObbErrorCodes;
using Tessel::utils::localization::TextLocalization::Locale;

Locale LoaderLocale() {
  switch (runtime::Application::Language()) {
    case runtime::SystemLanguage::English:
      return Locale::en_US;
    case runtime::SystemLanguage::French:
      return Locale::fr_FR;
    case runtime::SystemLanguage::German:
      return Locale::de_DE;
    case runtime::SystemLanguage::Italian:
      return Locale::it_IT;
    case runtime::SystemLanguage::Spanish:
      return Locale::es_ES;
    default:
      // A saved xx_XX is replaced by en_US. Any other saved locale is returned even if the loader
      // has no text for it, and getLocalizedValue then takes the first text.
      const Locale saved = Prefs().SavedLocale.Get();
      return saved == Locale::xx_XX ? Locale::en_US : saved;
  }
}

void LogExceptionOf(const ErrorInfo& status) {
  if (status.Exception) {
    Log::Exception(status.Exception);
  }
}

}  // namespace

std::string BoardgamesObbBehaviour::getLocalizedValue(const LocPairs& texts) {
  // Calling front on an empty vector is undefined, so this case has to leave early.
  if (texts.empty()) return "";
  const auto match = std::ranges::find(texts, LoaderLocale(), &LocPair::Locale);
  return (match != texts.end() ? *match : texts.front()).LocaleText;
}

std::string BoardgamesObbBehaviour::FormatDownloadSpeed(int bytesPerSecond) {
  if (bytesPerSecond < 1) return "";
  // The units are decimal: 45678 gives 45.678 and is shown as 45.68 kb/s, while 1234567 gives
  // 1234.567, passes 1000 and is shown as 1.23 mb/s.
  const double kilobytes = bytesPerSecond / 1000.0;
  const auto twoDecimals = [](double value) { return std::nearbyint(value * 100) / 100; };
  return kilobytes >= 1000 ? fmt::format("{} mb/s", twoDecimals(kilobytes / 1000))
                           : fmt::format("{} kb/s", twoDecimals(kilobytes));
}

void BoardgamesObbBehaviour::Event_HandleRetryRequest() {
  // The old loop has to stop before a new one starts, or both would work on the same file.
  StopAllRoutines();
  Event_Retry();
  downloadObb(getObbPaths());
}

void BoardgamesObbBehaviour::Event_Retry() {
  // showError polls this flag, so clearing it lets a waiting loop go round again without a new
  // routine.
  waitingForResponse = false;
  errorDialog->SetActive(false);
}

void BoardgamesObbBehaviour::Event_Exit() { runtime::Application::Quit(); }

void BoardgamesObbBehaviour::Update() {
  const ObbDownload* running = downloadCommand->get();
  // The command exists only during download, so at other times the text set by the routines stays.
  if (running == nullptr) return;
  stateText->SetText(getLocalizedValue(running->Verifying() ? verifyingTitle : downloadingTitle));
  // With any other status the bar keeps its last fill.
  if (running->Success() || running->Status().Code == DOWNLOAD_INCOMPLETE) {
    progressBar->SetFillAmount(running->DownloadProgress());
  }
}

Routine BoardgamesObbBehaviour::start() {
  stateText->SetText(getLocalizedValue(initializingTitle));
  if (showIfShouldDownload) {
    showIfShouldDownload->SetActive(false);
  }
  co_return;
}

void BoardgamesObbBehaviour::downloadObb(const std::optional<ObbFile>& file) {
  if (runtime::Application::IsEditor()) {
    runtime::Scenes::Load(config->NonAndroidStartupScene());
  } else {
    StartRoutine(appObbDownloader(file));
  }
}

Routine BoardgamesObbBehaviour::appObbDownloader(std::optional<ObbFile> file) {
  runtime::Screen::SetKeepAwake(true);
  while (true) {
    // Set anew in each round, so that a missing file ends in the general error instead of
    // repeating the previous outcome.
    outcome = CoreErrors::UNEXPECTED_EXCEPTION;
    if (file) {
      co_yield checkAndDownload(*file);
    }
    if (outcome.Succeeded()) break;
    co_yield showError(outcome.Code);
    // The paths are asked for again, since the last round may have had none.
    file = getObbPaths();
  }

  // Reached only after success, and the remount finishes before the next scene is loaded.
  co_yield remount();
  config->SetObbDownloaded(true);
  runtime::Scenes::Load(config->AndroidStartupScene());
}

Routine BoardgamesObbBehaviour::checkAndDownload(ObbFile file) {
  stateText->SetText(getLocalizedValue(verifyingTitle));
  const auto check = Make<AssertObbRepeatableCommand>(file);
  co_yield check;
  outcome = check->Status();

  switch (outcome.Code) {
    case AssertObbErrorCodes::LOCAL_OBB_TOO_LARGE:
    case LOCAL_OBB_CHECKSUM_MISMATCH:
      Obb::DeleteLocalFile(file.outPath);
      [[fallthrough]];
    case AssertObbErrorCodes::LOCAL_OBB_DOES_NOT_EXIST:
    case AssertObbErrorCodes::LOCAL_OBB_PARTIAL_DOWNLOAD:
      co_yield download(file);
      break;
    // Success lands here too, as does an unreachable server: nothing is downloaded, and the
    // outcome of the check stands.
    default:
      LogExceptionOf(outcome);
  }
}

Routine BoardgamesObbBehaviour::download(ObbFile file) {
  if (showIfShouldDownload) {
    showIfShouldDownload->SetActive(true);
  }
  stateText->SetText(getLocalizedValue(downloadingTitle));
  // Update reads this command, so it is dropped both after success and after the last failed
  // attempt.
  const ScopeExit forget([this] { downloadCommand->reset(); });

  // The first attempt is number 0, so a downloadMaxRetry of 5 allows 6 attempts, each with a new
  // command.
  for (int retries = 0; retries <= downloadMaxRetry; ++retries) {
    *downloadCommand = Make<DownloadObbRepeatableCommandV2>(file);
    co_yield *downloadCommand;
    outcome = (*downloadCommand)->Status();
    if (outcome.Succeeded()) {
      progressBar->SetFillAmount(1);
      co_return;
    }

    if (outcome.Code == LOCAL_OBB_CHECKSUM_MISMATCH) {
      // Removed so that the next attempt does not meet the file that has just failed its digest.
      Obb::DeleteLocalFile(file.outPath);
    } else if (outcome.Code != STORAGE_INSUFFICIENT) {
      LogExceptionOf(outcome);
    }
    // This also follows the last failure, so the error dialog comes one RetryDelay later.
    co_yield WaitForSeconds(RetryDelay);
  }
}

Routine BoardgamesObbBehaviour::showError(int code) {
  errorTitleText->SetText(getLocalizedValue(errorTitle));
  errorBodyText->SetText(getLocalizedValue(errorTextFor(code)));
  errorDialog->SetActive(true);
  // Has to be set before the loop, which would otherwise end at once and hide no failure from the
  // next round.
  waitingForResponse = true;
  while (waitingForResponse) {
    co_yield NextFrame();
  }
}

const LocPairs& BoardgamesObbBehaviour::errorTextFor(int code) const {
  if (code == STORAGE_INSUFFICIENT) return diskError;
  // UNEXPECTED_EXCEPTION includes the case of no file paths. Codes not named in this method get
  // the network text.
  if (code == LOCAL_OBB_CHECKSUM_MISMATCH || code == CoreErrors::UNEXPECTED_EXCEPTION) return generalError;
  return networkError;
}

}  // namespace boardgames::obb

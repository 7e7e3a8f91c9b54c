/*
 * Wraps the single attempts in loops. AssertObbCommand repeats the check and DownloadObbCommand
 * repeats the download, while AssertOrDownloadObbCommand runs the first and, if it fails, the
 * second. The partial file on disk carries progress from one attempt to the next. RetryPolicy
 * merely reports and has no say in when a loop ends.
 */
#include "content/obb/retrying_obb_commands.h"

#include "content/obb/assert_obb_repeatable_command.h"
#include "content/obb/download_obb_repeatable_commands.h"
#include "content/obb/obb.h"

namespace boardgames::obb {
namespace {

using namespace DownloadObbErrorCodes;

// Another attempt would not cure these. After a mismatch, for instance, the bad bytes would still
// be in the file, and an attempt only adds to it.
bool EndsTheDownload(const ErrorInfo& status) {
  return status.Code == STORAGE_INSUFFICIENT || status.Code == LOCAL_OBB_CHECKSUM_MISMATCH ||
         status.Code == EXTERNAL_STORAGE_NOT_AVAILABLE || status.Code == REMOTE_OBB_DOES_NOT_EXIST;
}

}  // namespace

void RetryPolicy::Report(const ErrorInfo& status) const {
  if (retryCallback) {
    runtime::RunLogged([&] { retryCallback(status); });
  }
}

Routine AssertObbCommand::execute() {
  for (int failedAttempts = 0;;) {
    const auto check = Make<AssertObbRepeatableCommand>(file);
    co_yield StepThrough(check);
    status = check->Status();

    const bool done = status.Succeeded() || AssertObbErrorCodes::Is_Terminal_Error(status);
    failedAttempts += done ? 0 : 1;
    // With a threshold of 3, the first two failures are silent and the third is reported. The
    // count never falls, so a success after that is reported too. A threshold of 0 reports every
    // result.
    if (retries.IsReached(failedAttempts)) {
      retries.Report(status);
    }
    if (done) co_return;
  }
}

float DownloadObbCommand::Progress() {
  if (!internalCommand) return progress;
  // A new attempt may start below the last figure. Until it overtakes that figure, the old one is
  // returned and nothing is reported.
  if (internalCommand->DownloadProgress() > progress) {
    retries.Report(ErrorInfo::NONE);
    progress = internalCommand->DownloadProgress();
  }
  // Each read after the success reports it again.
  if (internalCommand->Success()) {
    retries.Report(ErrorInfo::NONE);
    progress = 1;
  }
  return progress;
}

int DownloadObbCommand::AverageBytesReadPerSecond() const {
  return internalCommand ? internalCommand->AverageBytesReadPerSecond() : 0;
}

Routine DownloadObbCommand::execute() {
  // Otherwise a download that throws would leave a success behind.
  status = DOWNLOAD_INCOMPLETE;
  for (int failedAttempts = 0; status.Failed();) {
    // Each attempt needs a new command, which measures the local file afresh and asks for what is
    // still lacking.
    internalCommand = Make<DownloadObbRepeatableCommandV2>(file);
    co_yield StepThrough(internalCommand);
    progress = std::max(progress, internalCommand->DownloadProgress());
    status = internalCommand->Status();

    failedAttempts += status.Failed() ? 1 : 0;
    if (retries.IsReached(failedAttempts)) {
      // Puts at least one frame between attempts that fail at once, for example without a network.
      co_yield NextFrame();
      retries.Report(status);
    }
    // Final failures are reported even when the threshold has not been reached, because no further
    // attempt will follow.
    if (EndsTheDownload(status)) {
      retries.Report(status);
      co_return;
    }
  }
}

AssertOrDownloadObbCommand::AssertOrDownloadObbCommand(ObbFile file, RetryPolicy retries,
                                                       std::function<void(bool)> downloadingCallback)
    : file(std::move(file)),
      retries(std::move(retries)),
      downloadingCallback(std::move(downloadingCallback)) {}

AssertOrDownloadObbCommand::AssertOrDownloadObbCommand(const AssertOrDownloadObbCommand& other,
                                                       LocalFile localFile)
    : AssertOrDownloadObbCommand(other.file, other.retries, other.downloadingCallback) {
  if (localFile == LocalFile::Delete) {
    Obb::DeleteLocalFile(file.outPath);
  }
}

float AssertOrDownloadObbCommand::Progress() const {
  if (internalDownloadCommand) return internalDownloadCommand->Progress();
  return Succeeded() ? 1 : 0;
}

int AssertOrDownloadObbCommand::GetAverageBytesReadPerSecond() const {
  return internalDownloadCommand ? internalDownloadCommand->AverageBytesReadPerSecond() : 0;
}

Routine AssertOrDownloadObbCommand::execute() {
  announceDownloading(false);
  Obb::DeleteOldObb(file.outPath);
  const auto check = Make<AssertObbCommand>(file, retries);
  co_yield StepThrough(check);
  if (check->Success()) {
    verdict = ErrorInfo::NONE;
    co_return;
  }
  // A resumed download would append to the wrong bytes, so the file goes and the transfer starts
  // at byte 0. A partial file is kept and continued.
  if (check->Status().Code == LOCAL_OBB_CHECKSUM_MISMATCH) {
    Obb::DeleteLocalFile(file.outPath);
  }

  // Created before the announcement, so a callback that asks for Progress() already gets the
  // download's figure.
  internalDownloadCommand = Make<DownloadObbCommand>(file, retries);
  announceDownloading(true);
  co_yield StepThrough(internalDownloadCommand);
  verdict = internalDownloadCommand->Status();
}

void AssertOrDownloadObbCommand::announceDownloading(bool downloading) const {
  if (downloadingCallback) {
    runtime::RunLogged([&] { downloadingCallback(downloading); });
  }
}

}  // namespace boardgames::obb

#pragma once

#include <functional>

#include "content/obb/obb_download.h"

// For loaders that leave the retrying to the command. None of these gives up while trying again could help:
// they tell a callback instead, so that the screen can offer a way out. Callbacks may be empty, and what they
// throw is logged.

namespace boardgames::obb {

/// When and whom to tell that attempts keep failing.
struct RetryPolicy {
  static constexpr int kHighestThreshold = 10;

  void Report(const ErrorInfo& status) const;
  /// Thresholds above the highest count as that.
  bool IsReached(int failedAttempts) const {
    return failedAttempts >= std::min(retryThreshold, kHighestThreshold);
  }

  int retryThreshold = 0;
  /// Gets the status of every attempt from the threshold on.
  std::function<void(const ErrorInfo&)> retryCallback = {};
};

/// Checks until the file passes, or fails for a reason that will not change.
class AssertObbCommand : public FailableCommand {
 public:
  AssertObbCommand(ObbFile file, RetryPolicy retries) : file(std::move(file)), retries(std::move(retries)) {}

  bool Success() const { return status.Succeeded(); }

 private:
  Routine execute() override;

  ObbFile file;
  RetryPolicy retries;
};

/// Downloads until the file is whole, or the storage, the digest or the server rules that out.
class DownloadObbCommand : public FailableCommand {
 public:
  DownloadObbCommand(ObbFile file, RetryPolicy retries)
      : file(std::move(file)), retries(std::move(retries)) {}

  bool Success() const { return status.Succeeded(); }
  /// Never goes back. Reading it reports a success to the callback whenever the download has moved on, so
  /// that a screen can take its warning down.
  float Progress();
  int AverageBytesReadPerSecond() const;

 private:
  Routine execute() override;

  ObbFile file;
  RetryPolicy retries;
  std::shared_ptr<ObbDownload> internalCommand;
  float progress = 0;
};

/// Removes stale expansion files, checks this one, and downloads it unless it passes.
class AssertOrDownloadObbCommand : public VerdictCommand {
 public:
  enum class LocalFile { Keep, Delete };

  /// `downloadingCallback` gets false at the start, and true when a download begins.
  AssertOrDownloadObbCommand(ObbFile file, RetryPolicy retries,
                             std::function<void(bool)> downloadingCallback = nullptr);
  /// Another try with the same settings.
  AssertOrDownloadObbCommand(const AssertOrDownloadObbCommand& other, LocalFile localFile);

  bool Succeeded() const { return Success(); }
  float Progress() const;
  int GetAverageBytesReadPerSecond() const;

 private:
  Routine execute() override;

  void announceDownloading(bool downloading) const;

  ObbFile file;
  RetryPolicy retries;
  std::function<void(bool)> downloadingCallback;
  std::shared_ptr<DownloadObbCommand> internalDownloadCommand;
};

}  // namespace boardgames::obb

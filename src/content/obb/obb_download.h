#pragma once

#include "content/obb/validate_obb_checksum.h"

namespace boardgames::obb {

/// One attempt to fetch what the local file lacks, and then to verify the whole. Whatever arrives stays in
/// the file for the next attempt. The status is one of the `DownloadObbErrorCodes` or a request's own, and
/// reads `DOWNLOAD_INCOMPLETE` while the command runs.
class ObbDownload : public FailableCommand {
 public:
  bool Success() const { return status.Succeeded(); }
  /// From the moment that the transfer has ended and the digest is being computed.
  bool Verifying() const { return validateCommand != nullptr; }
  float VerifyProgress() const { return validateCommand ? validateCommand->Progress() : 0; }

  /// From 0 to 1, counting what the file held before.
  virtual float DownloadProgress() const = 0;
  /// 0 unless the transfer is running.
  virtual int AverageBytesReadPerSecond() const = 0;

 protected:
  explicit ObbDownload(ObbFile file) : file(std::move(file)) {}

  /// Ends by setting `status` to a failure or by setting `answerHeaders`.
  virtual Routine transfer(runtime::HttpHeaders requestHeaders, std::int64_t freeSpace) = 0;

  /// Whether an answer holds the file from its first byte, whatever was asked for.
  static bool StartsOver(int httpStatus) { return httpStatus == 200; }

  ObbFile file;
  std::optional<runtime::HttpHeaders> answerHeaders;

 private:
  Routine execute() final;

  std::shared_ptr<ValidateObbChecksum> validateCommand;
};

}  // namespace boardgames::obb

#pragma once

#include "content/obb/validate_obb_checksum.h"
#include "runtime/net/http.h"

namespace boardgames::obb {

/// Checks the local file against the headers of the server's copy: first its length, then its digest. A file
/// that is too long is deleted. The status is one of the `AssertObbErrorCodes`, a digest mismatch, or a web
/// request's `NetworkError` when the server cannot be reached.
class AssertObbRepeatableCommand : public VerdictCommand {
 public:
  static constexpr std::chrono::seconds TIMEOUT{30};

  explicit AssertObbRepeatableCommand(ObbFile file) : file(std::move(file)) {}

  /// Of the digest, from 0 to 1.
  float Progress() const;

 private:
  Routine execute() override;

  ErrorInfo compareLength(std::int64_t localLength, const runtime::HttpResponse& response) const;

  ObbFile file;
  std::shared_ptr<ValidateObbChecksum> validateChecksumCommand;
};

}  // namespace boardgames::obb

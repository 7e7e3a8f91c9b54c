#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/web/certificate_validator.h"
#include "foundation/vocabulary.h"

namespace boardgames::obb {

/// The two copies of an expansion file, and how to compare them.
struct ObbFile {
  std::string url;
  std::filesystem::path outPath;
  /// Compares the local file with the digest that the server publishes, if it publishes one.
  bool validateChecksum = true;
  /// Not consulted by DownloadObbRepeatableCommandV2, which always uses standard validation.
  hfi::core::networking::CertificateValidator remoteCallback = {};
};

/// A command that has no status until it has a verdict, so that an unfinished check never reads as passed.
class VerdictCommand : public Command, public IFailable {
 public:
  ErrorInfo Status() const override {
    if (!verdict) throw InvalidOperationException("Command must be finished before checking status");
    return *verdict;
  }
  bool Success() const { return verdict && verdict->Succeeded(); }

 protected:
  std::optional<ErrorInfo> verdict;
};

}  // namespace boardgames::obb

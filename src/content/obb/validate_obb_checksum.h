#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "content/obb/obb_command.h"
#include "runtime/net/http_headers.h"

namespace boardgames::obb {

/// Compares a file's MD5 digest, computed off the main thread, with the one among the server's attributes.
/// Without a whole server digest there is nothing to compare, and the file passes.
class ValidateObbChecksum : public VerdictCommand {
 public:
  ValidateObbChecksum(std::vector<std::string> s3Attributes, std::filesystem::path filePath);

  /// The check that an answer's headers call for; null when there is none to make.
  static std::shared_ptr<ValidateObbChecksum> For(const ObbFile& file, const runtime::HttpHeaders& headers);

  /// From 0 to 1.
  float Progress() const { return static_cast<float>(percent->load()) / 100; }

 private:
  Routine execute() override;

  std::vector<std::string> s3Attributes;
  std::filesystem::path filePath;
  /// Shared with the worker, which may outlive this command.
  std::shared_ptr<std::atomic<int>> percent = std::make_shared<std::atomic<int>>();
};

}  // namespace boardgames::obb
